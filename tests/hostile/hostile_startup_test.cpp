// The real program started where it cannot run: with no display to open, or built with a
// truncated or malformed layout in place of TFORM1. Each time it says why in one line on
// stderr, naming itself (and for a layout the resource, the line and the text), and exits with
// status 1; it never crashes or hangs.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int status = -1;  // the exit status, or -1 when the program did not exit by itself
    std::string said;  // everything it wrote to stderr
};

// Runs program under env with the given changes, for a minute at most, and keeps its stderr.
Outcome Start(const std::string& environment, const char* program)
{
    const std::string command =
        "env " + environment + " timeout --signal=KILL 60 '" + program + "' 2>&1 >/dev/null";
    Outcome outcome;
    FILE* errors = popen(command.c_str(), "r");
    if (!errors)
        return outcome;
    char chunk[512];
    while (std::size_t read = std::fread(chunk, 1, sizeof chunk, errors))
        outcome.said.append(chunk, read);
    const int wait = pclose(errors);
    if (WIFEXITED(wait) && WEXITSTATUS(wait) != 137)
        outcome.status = WEXITSTATUS(wait);
    return outcome;
}

// ":N" for the first display number from 99 on that no X server listens on.
std::string UnservedDisplay()
{
    int number = 99;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    // Appended rather than ":" + string, which GCC 12 warns about (-Wrestrict) in an optimised build.
    std::string display = ":";
    display += std::to_string(number);
    return display;
}

struct StartCase {
    const char* name;
    std::string environment;
    const char* program;
    std::string said;
};

TEST(HostileStartup, TheProgramSaysWhyItCannotRunInOneLineAndExitsWithStatusOne)
{
    const std::string display = UnservedDisplay();
    // A session's runtime folder, so that the toolkit has nothing to say about its absence.
    const std::filesystem::path runtime = std::filesystem::temp_directory_path() / ("shearview-hostile-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + runtime.string();
    const StartCase cases[] = {
        {"no X display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb", SHEARVIEW,
         "shearview: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"no display and no platform chosen", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM",
         SHEARVIEW, "shearview: cannot open display: no X display available (DISPLAY is not set)\n"},
        {"an X display nobody serves", "-u WAYLAND_DISPLAY DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", SHEARVIEW,
         "shearview: cannot open display " + display + ": no X display available\n"},
        {"a layout cut off in the middle of a line", offscreen, SHEARVIEW_WITH_TRUNCATED_LAYOUT,
         "shearview: layout TFORM1, line 38: unexpected text \"Heigh\": expected \"=\" after a property name\n"},
        {"a layout with a malformed caption", offscreen, SHEARVIEW_WITH_MALFORMED_LAYOUT,
         "shearview: layout TFORM1, line 25: unexpected text \"#\": expected a digit after \"#\"\n"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Start(c.environment, c.program);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.said, c.said);
    }
    std::filesystem::remove_all(runtime);
}

}  // namespace
