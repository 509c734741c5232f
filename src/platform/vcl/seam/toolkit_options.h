#pragma once

// What a backend tells the layer about the toolkit's own command-line options ("-platform
// xcb", "-style Fusion"), which the toolkit takes from the command line itself: the layer
// reads the whole command line before the toolkit starts (classes/command_line.h), and lets
// these through instead of refusing them.

#include <span>
#include <string_view>

namespace vcl {

// How an option takes its value.
enum class OptionValue {
    None,  // a switch: "-reverse"
    Next,  // the next argument: "-platform xcb"
    NextOrJoined,  // the next argument, or joined by '=': "-style Fusion", "-style=Fusion"
};

struct ToolkitOption {
    std::string_view name;  // without its dashes; given with one or two, as the toolkit takes it
    OptionValue value = OptionValue::None;
    std::string_view valueName;  // what --help calls the value: "name" in "-platform <name>"
    std::string_view help;  // one line for --help; an option without one is taken but not listed
};

struct ToolkitOptions {
    std::span<const ToolkitOption> options;
    std::string_view whereListed;  // the line after those --help lists: where all are documented
};

}  // namespace vcl
