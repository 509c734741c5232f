#include "portable_paths.h"

#include <cstdlib>
#include <cstring>

bool PortablePathsOnly()
{
    // The environment does not change while the process runs.
    static const bool portable = [] {
        const char* value = std::getenv("SHEARVIEW_ENGINE_PORTABLE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return portable;
}
