#pragma once

// The program's command line, answered as GNU and Qt programs answer theirs, for a program that
// describes itself (program_description.h):
//   --help (-h)       the usage, the options and the toolkit's own options, on stdout; status 0
//   --version (-v)    "<name> <version>" on stdout; status 0
//   anything else     one line naming it; status 2
// The toolkit's options (-platform <name>, -display <display>, -style <style>, ...) are taken
// by QApplication first and never reach the program's own parser. --help and --version are
// answered before any display is opened, so they work without one.

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "program_description.h"

namespace vcl::qt {

// The process's arguments, the program's name first (as process_name.h gives it), then every
// argument it was started with.
std::vector<std::string> ProcessArguments();

// The value given on the command line to one of the toolkit's options that take one
// ("-platform offscreen" or "--platform offscreen"), or nothing.
std::optional<std::string> ToolkitOptionValue(const std::vector<std::string>& arguments, std::string_view option);

// For --help or --version: prints the answer on stdout and gives the status to end with (0).
// Nothing for any other command line, which the toolkit sees next.
std::optional<int> AnswerInformationRequest(
    const ProgramDescription& program, const std::vector<std::string>& arguments);

// What is left once the toolkit has taken its options (QCoreApplication::arguments()): the one
// line refusing the first unknown option or argument, or nothing when none is left.
std::optional<std::string> RefusedArguments(const ProgramDescription& program, const QStringList& remaining);

// The status the program ends with after RefusedArguments' line, as command-line programs
// end for a usage error.
constexpr int kUsageErrorStatus = 2;

}  // namespace vcl::qt
