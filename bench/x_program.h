#pragma once

// A program started on the X server the whole-process benchmarks run on, and what they read of
// it from outside: its top-level window, found by the process id the window says it belongs
// to (_NET_WM_PID), with or without a window manager, and its resident size.

#include <X11/Xlib.h>

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace shear::bench {

// A command line: the program (looked up on PATH when it has no slash) and its arguments,
// split at spaces, so that "wine shearview.exe" starts the Windows program.
std::vector<std::string> CommandWords(const std::string& command);

class XProgram {
public:
    // Starts the command with its output thrown away; Running() says whether it started.
    explicit XProgram(const std::string& command);
    // Ends the program (SIGTERM) and waits for it.
    ~XProgram();
    XProgram(const XProgram&) = delete;
    XProgram& operator=(const XProgram&) = delete;

    pid_t Pid() const { return FPid; }
    // False once it has ended, or when it never started.
    bool Running();

    // Its top-level window once mapped (the client's own, inside any window manager's frame);
    // None when none shows within the time limit or the program ends first.
    Window WaitForWindow(Display* display, std::chrono::milliseconds limit);

    // VmRSS, in MB; 0 when it cannot be read.
    double ResidentMB() const;

private:
    pid_t FPid = 0;
};

// The processor time all threads of a process have had, in seconds; 0 when it cannot be read.
double ProcessorSeconds(pid_t pid);

// The process that put the window up, as it says in _NET_WM_PID; 0 when it does not say.
pid_t WindowPid(Display* display, Window window);

// Errors for windows that go away while they are looked at are expected; the rest of a run
// goes on regardless.
void IgnoreXErrors();

}  // namespace shear::bench
