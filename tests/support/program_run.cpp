#include "program_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <system_error>

namespace shear::test {

ProgramOutcome RunProgram(const std::string& environment, const std::string& program, const std::string& arguments)
{
    // stderr goes into the pipe, stdout nowhere.
    const std::string command = "env " + environment + " timeout --signal=KILL " + std::to_string(kTimeLimitSeconds)
        + " '" + program + "' " + arguments + " 2>&1 >/dev/null";
    ProgramOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 512> chunk {};
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        outcome.stderrText.append(chunk.data(), read);
    const int wait = pclose(pipe);
    // A program killed by a signal (the time limit's among them) shows either as such or, through
    // the shell, as an exit status of 128 and the signal's number.
    if (WIFEXITED(wait) && WEXITSTATUS(wait) < 128)
        outcome.status = WEXITSTATUS(wait);
    return outcome;
}

std::string UnservedDisplay()
{
    // Far above the numbers X servers (the tests' own Xvfb among them) usually take.
    int number = 4242;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    // Appended rather than ":" + string, which GCC 12 warns about (-Wrestrict) in an optimised build.
    std::string display = ":";
    display += std::to_string(number);
    return display;
}

std::vector<StartCase> NoDisplayStarts(const std::string& program)
{
    const std::string name = std::filesystem::path(program).filename().string();
    const std::string display = UnservedDisplay();
    const std::string noDisplaySet = name + ": cannot open display: no X display available (DISPLAY is not set)\n";
    return {
        {"no X display set", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb", program, "", 1,
            noDisplaySet},
        {"no platform chosen and no display", "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM",
            program, "", 1, noDisplaySet},
        {"an X display nobody serves", "-u WAYLAND_DISPLAY DISPLAY=" + display + " QT_QPA_PLATFORM=xcb", program, "", 1,
            name + ": cannot open display " + display + ": no X display available\n"},
        {"no Wayland socket", "-u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent QT_QPA_PLATFORM=wayland", program, "", 1,
            name + ": cannot open display: no Wayland display available (no socket for WAYLAND_DISPLAY)\n"},
    };
}

void ExpectStarts(const std::vector<StartCase>& cases)
{
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutcome outcome = RunProgram(c.environment, c.program, c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.stderrText, c.said);
    }
}

RuntimeFolder::RuntimeFolder(const std::string& name)
    : FPath(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
{
    std::filesystem::create_directories(FPath);
    std::filesystem::permissions(FPath, std::filesystem::perms::owner_all);
}

RuntimeFolder::~RuntimeFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

}  // namespace shear::test
