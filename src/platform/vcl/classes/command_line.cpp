/*
 * Decides from the typed arguments whether a program starts, prints an answer or refuses.
 * AnswerCommandLine collects the arguments and the backend's option table, ReadCommandLine judges
 * them without printing anything, and AnswerCommandLine then writes the text and picks the exit
 * status. Judging is kept apart from output, so every refusal travels back as a verdict with its
 * text.
 */
#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "problem_report.h"
#include "seam/toolkit.h"

namespace vcl {
namespace {

constexpr std::string_view kHelpLine = "Shows this help and exits.";
constexpr std::string_view kVersionLine = "Shows the program's version and exits.";

// An argument that begins with a dash: the option's name as typed ("--version"), the word
// after its dashes ("version"), and a value joined to it by '=' ("--version=3").
struct TypedOption {
    std::string_view typed;
    std::string_view name;
    std::optional<std::string_view> joined;
};

// The argument must begin with a dash, since an empty one would make the last substr throw. The
// views point into the caller's string and last only as long as it does.
TypedOption ReadOption(std::string_view argument)
{
    TypedOption option {argument, argument, std::nullopt};
    // Only the first '=' splits, so "--a=b=c" has the value "b=c", and "--a=" has an empty value,
    // which still counts as joined.
    if (std::size_t equals = argument.find('='); equals != std::string_view::npos) {
        option.typed = argument.substr(0, equals);
        option.joined = argument.substr(equals + 1);
    }
    // At most two dashes are dropped: "---x" is looked up as "-x" and so does not pass for "x".
    option.name = option.typed.substr(option.typed.starts_with("--") ? 2 : 1);
    return option;
}

// The match is exact, including case. The result points into the toolkit's table.
const ToolkitOption* FindToolkitOption(const ToolkitOptions& toolkit, std::string_view name)
{
    auto found = std::ranges::find(toolkit.options, name, &ToolkitOption::name);
    return found == toolkit.options.end() ? nullptr : &*found;
}

// The rows of an option list, each "  <names>  <help>", the help texts in one column.
using OptionRows = std::vector<std::pair<std::string, std::string_view>>;

std::string OptionList(const OptionRows& rows)
{
    // The longest name sets the column. For "-h, --help" (10 characters) and "-v, --version" (13),
    // the padding is 13 - 10 + 2 = 5 spaces and 2 spaces.
    std::size_t width = 0;
    for (const auto& [names, help] : rows)
        width = std::max(width, names.size());
    std::string list;
    for (const auto& [names, help] : rows)
        list.append("  ").append(names).append(width - names.size() + 2, ' ').append(help).append("\n");
    return list;
}

std::string HelpText(const ProgramDescription& program, std::string_view usageName, const ToolkitOptions& toolkit)
{
    std::string text = "Usage: " + std::string(usageName) + " [options]\n" + std::string(program.summary) + ".\n";
    text += "\nOptions:\n" + OptionList({{"-h, --help", kHelpLine}, {"-v, --version", kVersionLine}});
    OptionRows listed;
    // An option without help text is left out of the list, but ReadCommandLine still accepts it.
    for (const ToolkitOption& option : toolkit.options)
        if (!option.help.empty())
            listed.emplace_back("-" + std::string(option.name)
                    + (option.valueName.empty() ? "" : " <" + std::string(option.valueName) + ">"),
                option.help);
    if (!listed.empty()) {
        text += "\nThe toolkit's own options are accepted as well, among them:\n" + OptionList(listed);
        if (!toolkit.whereListed.empty())
            text.append(toolkit.whereListed).append("\n");
    }
    return text;
}

CommandLineReading Refused(const ProgramDescription& program, const std::string& fault)
{
    return {CommandLineReading::Verdict::Refuse,
        fault + " (" + std::string(program.name) + " --help lists the options)"};
}

// Writes all of text on stdout; false, with errno saying why, when it did not get there.
bool WriteOut(std::string_view text)
{
    // Cleared first so that an older error is not reported as the reason for this one.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // The flush comes first in the test so that it runs even after a short write. Output is
    // usually buffered, so a full disk may show only here, after fwrite has reported success.
    return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

}  // namespace

// Walks the arguments once and returns at the first fault. Requests for help or version are only
// noted on the way, so "--help --bogus" is refused if the toolkit has no such option.
CommandLineReading ReadCommandLine(const ProgramDescription& program, std::string_view usageName,
    std::span<const std::string> arguments, const ToolkitOptions& toolkit)
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first "--" ends the options; a second one falls through to the next test and is
        // refused as an argument.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // "-" alone names standard input, as a file would be named.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-')
            return Refused(program, "unexpected argument '" + argument + "': the program opens no file");
        const TypedOption option = ReadOption(argument);
        const std::string typed(option.typed);
        const bool asksHelp = option.name == "h" || option.name == "help";
        const bool asksVersion = option.name == "v" || option.name == "version";
        // Tested before the toolkit's table, so a toolkit option of the same name cannot take
        // these over.
        if (asksHelp || asksVersion) {
            if (option.joined)
                return Refused(program, "option '" + typed + "' takes no value");
            help = help || asksHelp;
            version = version || asksVersion;
            continue;
        }
        const ToolkitOption* known = FindToolkitOption(toolkit, option.name);
        if (!known)
            return Refused(program, "unknown option '" + argument + "'");
        if (known->value == OptionValue::None && option.joined)
            return Refused(program, "option '" + typed + "' takes no value");
        if (known->value == OptionValue::Next && option.joined)
            return Refused(program, "option '" + typed + "' takes its value as the next argument");
        // A value not joined by '=' must be the next argument. Skipping it here keeps it from
        // being read as an option: after an option that needs a value, "--help" is that value and
        // asks for nothing.
        if (known->value != OptionValue::None && !option.joined) {
            if (i + 1 == arguments.size())
                return Refused(program, "option '" + typed + "' needs a value");
            ++i;  // the value, whatever it looks like, as the toolkit takes it
        }
    }
    // Help wins when both were asked for, in whichever order.
    if (help)
        return {CommandLineReading::Verdict::Answer, HelpText(program, usageName, toolkit)};
    if (version)
        return {CommandLineReading::Verdict::Answer,
            std::string(program.name) + " " + std::string(program.version) + "\n"};
    // The default reading has the verdict Run and no text.
    return {};
}

// An empty result means the program goes on to start. A status of 0 is still a result and ends the
// program, so callers must test whether there is a value, not whether it is zero.
std::optional<int> AnswerCommandLine()
{
    const ProgramDescription* program = DescribedProgram();
    const ToolkitBackend* backend = RegisteredToolkitBackend();
    // Without a description, a backend or a way to get its arguments, nothing is judged and the
    // program starts.
    if (!program || !backend || !backend->arguments)
        return std::nullopt;
    const std::vector<std::string> arguments = backend->arguments();
    // Drops the program's own name; an empty list has none to drop, and subspan(1) on it would be
    // out of range. The span views the vector above, which must outlive the reading.
    const std::span<const std::string> after = std::span(arguments).subspan(arguments.empty() ? 0 : 1);
    const CommandLineReading reading = ReadCommandLine(*program, ProgramName(), after, backend->toolkitOptions);
    switch (reading.verdict) {
    case CommandLineReading::Verdict::Run:
        return std::nullopt;
    case CommandLineReading::Verdict::Refuse:
        ReportProblem(reading.text);
        return kUsageErrorStatus;
    case CommandLineReading::Verdict::Answer:
        break;
    }
    if (WriteOut(reading.text))
        return EXIT_SUCCESS;
    // As GNU programs do: an answer that could not be written is no success.
    ReportProblem(std::string("cannot write to standard output: ") + std::strerror(errno ? errno : EIO));
    return EXIT_FAILURE;
}

}  // namespace vcl
