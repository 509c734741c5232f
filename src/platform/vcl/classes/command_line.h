#pragma once

// The command line of a program that describes itself (program_description.h), read as GNU
// programs read theirs, before any window system is asked, so that it is answered the same
// without a display and on every backend that has a command line:
//   --help (-h)       the usage and the options, on stdout; status 0
//   --version (-v)    "<name> <version>" on stdout; status 0
//   the toolkit's own options (seam/toolkit_options.h): left for the toolkit to take
//   anything else     one line on stderr naming it; status 2
// Options are words given with one dash or two ("-help", "--platform"), as the toolkit takes
// its own; "--" ends them, and what follows is an argument. The first fault in the order typed
// is refused, even beside --help: a mistyped option is never passed over in silence.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program_description.h"
#include "seam/toolkit_options.h"

namespace vcl {

struct CommandLineReading {
    enum class Verdict {
        Run,  // nothing but the toolkit's options: the program starts
        Answer,  // --help or --version: text goes to stdout, and the program ends
        Refuse,  // text is the line naming the fault
    };
    Verdict verdict = Verdict::Run;
    std::string text;
};

// arguments are the program's, after its name; usageName is the name it was started by.
CommandLineReading ReadCommandLine(const ProgramDescription& program, std::string_view usageName,
    std::span<const std::string> arguments, const ToolkitOptions& toolkit);

// The status the program ends with after a refusal, as command-line programs end for a usage
// error.
constexpr int kUsageErrorStatus = 2;

// Reads the command line of the described program, if any, with the registered backend's
// arguments and options; prints an answer, or reports a refusal (problem_report.h). Gives
// the status to end with when the program is not to start.
std::optional<int> AnswerCommandLine();

}  // namespace vcl
