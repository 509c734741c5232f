#pragma once

// What the Qt backend knows of the command line: the process's arguments, which QApplication
// is constructed with, and the options Qt takes from them, which the program's own command
// line (classes/command_line.h) lets through.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seam/toolkit_options.h"

namespace vcl::qt {

// The process's arguments, the program's name first (as process_name.h gives it), then every
// argument it was started with.
std::vector<std::string> ProcessArguments();

// The value given on the command line to one of the toolkit's options that take one
// ("-platform offscreen" or "--platform offscreen"), or nothing.
std::optional<std::string> ToolkitOptionValue(const std::vector<std::string>& arguments, std::string_view option);

// The options QGuiApplication, QApplication and the X11 platform take.
ToolkitOptions QtOptions();

}  // namespace vcl::qt
