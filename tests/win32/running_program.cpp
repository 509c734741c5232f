/*
 * Starts a program as a child process and watches it from outside through the window system:
 * finding its windows, copying their pixels off the screen and feeding keys and clicks into the
 * input queue. A process id, taken when the program starts, ties enumerated windows to that
 * program. Nothing here is signalled when the program reacts, so waits for a window or a pixel
 * poll through WaitUntil and hand back the last thing seen. The free functions take plain window
 * handles and keep no state between calls.
 */
#include "running_program.h"

#include <fstream>

namespace shear::test {
namespace {

// "/work/a.exe" becomes "Z:\work\a.exe"; a path without a leading slash gets no drive, only its
// slashes turned. Each byte is widened by itself, so the path must be ASCII.
std::wstring WindowsPath(const std::string& path)
{
    std::wstring wide(path.begin(), path.end());
    if (!wide.empty() && wide.front() == L'/')
        wide = L"Z:" + wide;
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    return wide;
}

// Checks before the first sleep and once more when the time is up, so even 0 ms gives one check;
// 5000 ms gives up to 101 checks and 100 sleeps. Time spent inside the condition is not counted
// and comes on top.
template<class Condition>
bool WaitUntil(int milliseconds, Condition condition)
{
    for (int waited = 0;; waited += 50) {
        if (condition())
            return true;
        if (waited >= milliseconds)
            return false;
        Sleep(50);
    }
}

}  // namespace

RunningProgram::RunningProgram(const std::string& path)
{
    std::wstring program = WindowsPath(path);
    // The quotes keep a path with spaces together as one argument. CreateProcessW may write into
    // this buffer, so it has to be a modifiable string.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    // After a failure the structure is zeroed again: the null process handle is what Started, the
    // destructor and WaitForExit go by.
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &FProcess))
        FProcess = {};
    else
        WaitForInputIdle(FProcess.hProcess, 10000);
}

RunningProgram::~RunningProgram()
{
    if (!FProcess.hProcess)
        return;
    // A timeout of 0 only asks whether the process is still running.
    if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(FProcess.hProcess, 99);
        // TerminateProcess returns before the process is gone, so its end is waited for, 5 s at
        // most.
        WaitForSingleObject(FProcess.hProcess, 5000);
    }
    CloseHandle(FProcess.hThread);
    CloseHandle(FProcess.hProcess);
}

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    HWND found;
};

// Returning FALSE stops the enumeration, so the first match is the one kept. Hidden windows of the
// same class are passed over.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && ClassName(window) == search->windowClass) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND RunningProgram::WaitForWindow(const wchar_t* windowClass) const
{
    WindowSearch search {FProcess.dwProcessId, windowClass, nullptr};
    WaitUntil(20000, [&] {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    return search.found;
}

// Also gives -1, at once, if the program never started.
int RunningProgram::WaitForExit() const
{
    if (!FProcess.hProcess || WaitForSingleObject(FProcess.hProcess, 10000) != WAIT_OBJECT_0)
        return -1;
    DWORD status = 0;
    GetExitCodeProcess(FProcess.hProcess, &status);
    return int(status);
}

namespace {

// Goes through every top-level window and includes hidden ones, so a failure message can show a
// window that MatchWindow passed over.
BOOL CALLBACK DescribeWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<std::pair<DWORD, std::string>*>(data);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->first) {
        std::wstring name = ClassName(window) + L" \"" + WindowText(window) + L"\"";
        search->second += std::string(name.begin(), name.end());  // enough for the class names
        search->second += IsWindowVisible(window) ? " (visible); " : " (hidden); ";
    }
    return TRUE;
}

}  // namespace

std::string RunningProgram::DescribeWindows() const
{
    std::pair<DWORD, std::string> search {FProcess.dwProcessId, {}};
    EnumWindows(DescribeWindow, reinterpret_cast<LPARAM>(&search));
    return search.second.empty() ? "no windows" : search.second;
}

// Longer text is cut to 511 characters; the zeroed buffer gives an empty string if the call fails.
std::wstring WindowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* windowClass)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassName(child) == windowClass)
            children.push_back(child);
    return children;
}

// GetFocus sees only the calling thread's own queue, so the focus in another process is read from
// its thread's GUI state. The result stays null if that fails.
HWND FocusOf(HWND window)
{
    GUITHREADINFO gui {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui);
    return gui.hwndFocus;
}

RECT BoundsInParent(HWND child)
{
    RECT bounds;
    GetWindowRect(child, &bounds);
    // The rectangle is converted as two points, its top left and bottom right corners.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// Copies from the screen, not from the window, so anything covering the window is in the picture
// too. With frame set, (0, 0) is the corner of the outer frame instead of the client area.
ClientPixels::ClientPixels(HWND window, bool frame)
{
    RECT area;
    if (frame) {
        GetWindowRect(window, &area);
    } else {
        GetClientRect(window, &area);
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
    }
    FWidth = int(area.right - area.left);
    FHeight = int(area.bottom - area.top);
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), 0);
    // What the screen shows there, child windows and frame included.
    HDC source = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info {};
    // The negative height puts the top row first, so row y starts at y * width, as At expects;
    // 32-bit rows need no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), FWidth, -FHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Without a bitmap the pixels stay 0, which reads as black.
    if (bitmap && bits) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, FWidth, FHeight, source, area.left, area.top, SRCCOPY);
        // GDI may batch drawing calls; the copy must be finished before the bits are read
        // directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0; i < FPixels.size(); ++i)
            FPixels[i] = pixels[i] & 0xFFFFFF;
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, source);
}

std::uint32_t ClientPixels::At(int x, int y) const
{
    // Stored pixels have a zero top byte, so this value differs from each of them.
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return 0xFFFFFFFF;
    return FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)];
}

bool ClientPixels::SaveBmp(const std::string& path) const
{
    return WriteBmp(path, FWidth, FHeight, [this](int x, int y) { return At(x, y); });
}

bool WriteBmp(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& pixel)
{
    // BMP rows are padded to a multiple of 4 bytes: 354 pixels take 1062 bytes, padded to 1064.
    const int rowBytes = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file {};
    BITMAPINFOHEADER header {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + DWORD(rowBytes * height);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    std::vector<char> row(std::size_t(rowBytes), 0);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < width; ++x) {
            std::uint32_t value = pixel(x, y);
            // Bytes go out as blue, green, red: 0x004080 is written as 80 40 00. The padding after
            // them stays 0.
            row[std::size_t(x) * 3] = char(value & 0xFF);
            row[std::size_t(x) * 3 + 1] = char((value >> 8) & 0xFF);
            row[std::size_t(x) * 3 + 2] = char((value >> 16) & 0xFF);
        }
        out.write(row.data(), rowBytes);
    }
    return bool(out);
}

// Each poll captures the whole client area afresh. On a timeout the last colour seen is returned,
// for the caller to compare and report.
std::uint32_t WaitForPixel(HWND window, int x, int y, std::uint32_t colour)
{
    std::uint32_t seen = 0;
    WaitUntil(5000, [&] {
        seen = ClientPixels(window).At(x, y);
        return seen == colour;
    });
    return seen;
}

namespace {

INPUT KeyInput(WORD virtualKey, bool up)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

// All events go in with one SendInput call, so no other input can fall between shift and the key.
void PressKey(WORD virtualKey, bool shift)
{
    std::vector<INPUT> inputs;
    if (shift)
        inputs.push_back(KeyInput(VK_SHIFT, false));
    inputs.push_back(KeyInput(virtualKey, false));
    inputs.push_back(KeyInput(virtualKey, true));
    if (shift)
        inputs.push_back(KeyInput(VK_SHIFT, true));
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A key sent down stays down for the system until the caller sends it up.
void SendKey(WORD virtualKey, bool up)
{
    INPUT input = KeyInput(virtualKey, up);
    SendInput(1, &input, sizeof(INPUT));
}

void ClickAt(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    // Absolute positions run from 0 to 65535 across the primary screen.
    const LONG x = LONG((point.x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN));
    // Adding half the screen size rounds to the nearest step. On a screen 1000 wide, pixel 1
    // becomes 66; truncation would give 65, which stands for 0.99.
    const LONG y = LONG((point.y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN));
    INPUT inputs[3] {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = x;
        input.mi.dy = y;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

void Settle(HWND window)
{
    // A message answered by the window's thread comes after everything sent before it.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &result);
    // A sent message overtakes posted input and painting, so the pause gives the thread time to
    // begin on those, and the second message then waits for what it is busy with. The timeouts
    // keep a hung program from blocking the test.
    Sleep(50);
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &result);
}

}  // namespace shear::test
