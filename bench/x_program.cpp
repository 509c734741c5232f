/*
 * Starts a program as a child process, polls the X server until a mapped window carrying its
 * process id shows, and reads its memory and processor time from /proc. FPid ties these together:
 * it is nonzero from a successful spawn until Running() finds the child ended, and 0 otherwise.
 * WaitForWindow() calls Running() on each round, so it too can clear FPid. IgnoreXErrors() belongs
 * before the waiting, because a window can vanish between XQueryTree and the requests that look at
 * it.
 */
#include "x_program.h"

#include <X11/Xatom.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace shear::bench {
namespace {

using Clock = std::chrono::steady_clock;

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable needs the ancestors mapped as well, so a client inside a frame that is still
    // unmapped does not count.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The root's children and, for a window manager's frames, their children: where a top-level
// client window is.
Window FindClientWindow(Display* display, pid_t pid)
{
    Window root = DefaultRootWindow(display), parent = None;
    Window* frames = nullptr;
    unsigned int frameCount = 0;
    Window found = None;
    if (!XQueryTree(display, root, &root, &parent, &frames, &frameCount))
        return None;
    for (unsigned int i = 0; i < frameCount && found == None; ++i) {
        // Without a window manager the client is itself a child of the root and matches here,
        // before its own children are queried.
        if (WindowPid(display, frames[i]) == pid) {
            found = frames[i];
            break;
        }
        Window* clients = nullptr;
        unsigned int clientCount = 0;
        Window frameRoot = None, frameParent = None;
        if (XQueryTree(display, frames[i], &frameRoot, &frameParent, &clients, &clientCount)) {
            for (unsigned int j = 0; j < clientCount && found == None; ++j)
                if (WindowPid(display, clients[j]) == pid)
                    found = clients[j];
            if (clients)
                XFree(clients);
        }
    }
    if (frames)
        XFree(frames);
    // A match that is not viewable yet gives None, and WaitForWindow() simply asks again on its
    // next round.
    return found != None && Viewable(display, found) ? found : None;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::vector<std::string> CommandWords(const std::string& command)
{
    std::vector<std::string> words;
    // Extraction skips runs of white space and knows no quoting: a quoted argument with a space in
    // it becomes two words, quote marks included.
    std::istringstream stream(command);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

XProgram::XProgram(const std::string& command)
{
    std::vector<std::string> words = CommandWords(command);
    if (words.empty())
        return;
    // The pointers lead into the strings of words, which must stay unchanged until the spawn
    // returns. The list ends with a null pointer, as exec requires.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The result is an error number, not -1 with errno. FPid is unspecified after a failure, so it
    // is put back to 0, which Running() and the destructor take as no child.
    if (posix_spawnp(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        FPid = 0;
    posix_spawn_file_actions_destroy(&actions);
}

XProgram::~XProgram()
{
    if (FPid == 0)
        return;
    kill(FPid, SIGTERM);
    int status = 0;
    // Collects the exit status so that no zombie stays behind. The wait has no time limit: the
    // destructor lasts as long as the program takes to exit.
    waitpid(FPid, &status, 0);
}

bool XProgram::Running()
{
    int status = 0;
    // WNOHANG gives 0 while the child runs and its pid once it has ended, which also reaps it. The
    // pid may then be reused, so FPid is cleared to keep the destructor from signalling a
    // stranger.
    if (FPid == 0 || waitpid(FPid, &status, WNOHANG) == FPid) {
        FPid = 0;
        return false;
    }
    return true;
}

Window XProgram::WaitForWindow(Display* display, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // A limit of zero returns None without looking for a window even once.
    while (Clock::now() < deadline && Running()) {
        if (Window window = FindClientWindow(display, FPid))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return None;
}

double XProgram::ResidentMB() const
{
    std::ifstream status("/proc/" + std::to_string(FPid) + "/status");
    // The prefix is 6 characters long; strtod skips the blanks after it and stops at the unit. A
    // line with 20480 kB gives 20480 / 1024 = 20.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double ProcessorSeconds(pid_t pid)
{
    // Each thread's run time in nanoseconds (schedstat): finer than the clock ticks of stat.
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double seconds = 0;
    if (DIR* directory = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            unsigned long long nanoseconds = 0;
            // Only the first number, the time spent on a processor, is read. A thread that ended
            // since the directory was listed fails to open and adds nothing; 2500000 ns adds
            // 0.0025 s.
            if (schedstat >> nanoseconds)
                seconds += double(nanoseconds) * 1e-9;
        }
        closedir(directory);
    }
    return seconds;
}

pid_t WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    // Asks for one 32-bit unit from the start of the property. Xlib hands format 32 data over as
    // unsigned long, even where that is 64 bits wide, hence the cast below.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && format == 32 && count == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The handler holds for the whole process, not for one display. Xlib's default handler would print
// the error and exit.
void IgnoreXErrors() { XSetErrorHandler(IgnoreErrors); }

}  // namespace shear::bench
