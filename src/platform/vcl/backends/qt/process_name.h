#pragma once

// Qt only: the program's name, for messages on stderr (the Windows backend tells it with its
// message boxes, win32/program_messages.h).

#include <string>

namespace vcl::qt {

// The name the process was started by, without its directory ("shearview").
std::string ProcessName();

}  // namespace vcl::qt
