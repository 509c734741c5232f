#pragma once

#include <string>

namespace vcl::qt {

// The name the process was started by, without its directory ("shearview").
std::string ProcessName();

}  // namespace vcl::qt
