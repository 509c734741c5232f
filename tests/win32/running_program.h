#pragma once

// A program started by a test under Windows (or Wine), and what a test reads of its windows:
// the top-level window of a class, its children, their pixels; key presses sent to it as a
// user's would be.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shear::test {

class RunningProgram {
public:
    // Starts the program; a path in Unix spelling ("/work/...") is taken from drive Z:, where
    // Wine shows the Unix file system.
    explicit RunningProgram(const std::string& path);
    // Ends a program still running (a failed test), so that none outlives its test.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return FProcess.hProcess != nullptr; }
    DWORD ProcessId() const { return FProcess.dwProcessId; }
    // The program's visible top-level window of that class, waited for 20 s at most; null if
    // none appeared.
    HWND WaitForWindow(const wchar_t* windowClass) const;
    // The class and text of each of its top-level windows, for failure messages.
    std::string DescribeWindows() const;
    // The exit status once it has ended, waited for 10 s at most; -1 while it still runs.
    int WaitForExit() const;

private:
    PROCESS_INFORMATION FProcess {};
};

// The window's text (a caption).
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
// The direct children of a window, of one class, in their order (the tab order).
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* windowClass);
// The window that has the keyboard focus in the thread of the given window.
HWND FocusOf(HWND window);
// The child's bounds in its parent's client coordinates.
RECT BoundsInParent(HWND child);

// The client area's pixels as 0x00RRGGBB (or, with frame set, the whole window's as the screen
// shows it).
class ClientPixels {
public:
    explicit ClientPixels(HWND window, bool frame = false);
    std::uint32_t At(int x, int y) const;
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Writes the pixels as a 24-bit BMP file.
    bool SaveBmp(const std::string& path) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
};

// Writes a picture of that size as a 24-bit BMP file, pixel(x, y) giving 0x00RRGGBB.
bool WriteBmp(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& pixel);

// Polls the window's pixel at (x, y) until it has the colour, 5 s at most; returns what it has.
std::uint32_t WaitForPixel(HWND window, int x, int y, std::uint32_t colour);

// Presses and releases a key through the system's input queue, to the foreground window; with
// shift held, when asked.
void PressKey(WORD virtualKey, bool shift = false);
// The key goes down (again, as the system repeats a key held down) or comes up.
void SendKey(WORD virtualKey, bool up);

// Clicks the left mouse button at the point of the window's client area, through the system's
// input queue.
void ClickAt(HWND window, POINT point);

// Lets the program under test handle what was sent to it.
void Settle(HWND window);

}  // namespace shear::test
