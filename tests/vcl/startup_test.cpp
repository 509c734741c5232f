// The program's start-up as a separate process: without a display, or with a refused layout,
// it says why in one line and exits with a failure status; it never aborts or crashes.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int status = -1;     // the exit status; -1 when it did not exit normally
    std::string stderrText;
};

// Runs the probe with the environment changes (a shell "VAR=value" prefix and "-u VAR" unsets
// for env) and captures what it writes to stderr.
Outcome RunProbe(const std::string& environment, const std::string& argument)
{
    std::string command = "env " + environment + " '" VCL_STARTUP_PROBE "' " + argument + " 2>&1 >/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 512> chunk {};
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        outcome.stderrText.append(chunk.data(), read);
    int wait = pclose(pipe);
    if (WIFEXITED(wait))
        outcome.status = WEXITSTATUS(wait);
    return outcome;
}

// A display number nobody serves.
std::string UnusedDisplay()
{
    for (int number = 4242;; ++number) {
        std::string digits = std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::path("/tmp/.X11-unix") / ("X" + digits))) {
            std::string display(1, ':');
            display += digits;
            return display;
        }
    }
}

struct StartCase {
    const char* name;
    std::string environment;
    std::string argument;
    int status;
    std::string stderrText;
};

TEST(Startup, WithoutADisplayOrWithARefusedLayoutItSaysWhyInOneLineAndFails)
{
    std::string display = UnusedDisplay();
    // A session's runtime directory, so that the toolkit has nothing to say about its absence.
    std::filesystem::path runtime = std::filesystem::temp_directory_path() / ("vcl-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.string();
    const StartCase cases[] = {
        {"no X display set", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb", "", 1,
         "vcl_startup_probe: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"no platform chosen and no display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM", "", 1,
         "vcl_startup_probe: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"an X display nobody serves", "-u WAYLAND_DISPLAY DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", "", 1,
         "vcl_startup_probe: cannot open display " + display + ": no X display available\n"},
        {"no Wayland socket", "-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent QT_QPA_PLATFORM=wayland", "", 1,
         "vcl_startup_probe: cannot open display: no Wayland display available (no socket for WAYLAND_DISPLAY)\n"},
        {"a refused layout", offscreen, "broken", 1,
         "vcl_startup_probe: layout TBROKENFORM, line 3: unexpected text \"Colour\": expected a property of "
         "TBrokenForm\n"},
        {"a good start", offscreen, "", 0, ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = RunProbe(c.environment, c.argument);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.stderrText, c.stderrText);
    }
    std::filesystem::remove_all(runtime);
}

}  // namespace
