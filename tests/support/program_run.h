#pragma once

// Starting a program as a separate process, for the tests of how it starts (or refuses to):
// under a changed environment, for a minute at most, keeping what it writes to stderr; and
// what those tests start it with, a display no X server serves and a session runtime folder.

#include <filesystem>
#include <string>
#include <vector>

namespace shear::test {

struct ProgramOutcome {
    int status = -1;  // the exit status, or -1 when the program did not exit by itself
    std::string stderrText;  // everything it wrote to stderr
};

// Runs `program` (with `arguments`, as a shell would split them) under env with the given
// changes: "VAR=value" settings and "-u VAR" unsets, as env takes them. A program still running
// after kTimeLimitSeconds is killed, so that a hang fails the test (status -1) instead of
// holding it until the test runner gives up.
constexpr int kTimeLimitSeconds = 60;
ProgramOutcome RunProgram(
    const std::string& environment, const std::string& program, const std::string& arguments = "");

// ":N" for a display number that no X server listens on.
std::string UnservedDisplay();

// One start of a program and what it must come to: its exit status and everything on stderr.
struct StartCase {
    std::string name;
    std::string environment;  // as RunProgram takes it
    std::string program;
    std::string arguments;
    int status;
    std::string said;
};

// The starts of `program` that find no display to open: none set, none set and no platform
// chosen, an X display nobody serves, a Wayland platform without its socket. Each fails with
// status 1 and one line naming the program (by its file name) and what is missing.
std::vector<StartCase> NoDisplayStarts(const std::string& program);

// Runs each case and expects (GoogleTest's EXPECT) its status and its stderr, naming the case.
void ExpectStarts(const std::vector<StartCase>& cases);

// A session's runtime folder (what XDG_RUNTIME_DIR names), so that the toolkit has nothing to say
// about its absence: made, private to the user, for the lifetime of this object.
class RuntimeFolder {
public:
    // `name` tells whose folder it is; the process id makes it unique.
    explicit RuntimeFolder(const std::string& name);
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

}  // namespace shear::test
