#include "process_name.h"

#include <cerrno>

namespace vcl::qt {

std::string ProcessName()
{
    // glibc keeps argv[0]'s last component, so the program's main needs to hand over no argv.
    const char* name = program_invocation_short_name;
    return name && *name ? name : "program";
}

}  // namespace vcl::qt
