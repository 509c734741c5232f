#include "processor_paths.h"

#include <cstdlib>
#include <cstring>

namespace gdiplus_engine {

namespace {

bool PortableOnly()
{
    const char* portable = std::getenv("SHEARVIEW_ENGINE_PORTABLE");
    return portable && std::strcmp(portable, "1") == 0;
}

ProcessorPaths Detect()
{
    ProcessorPaths paths;
    if (PortableOnly())
        return paths;
#if defined(__x86_64__)
    paths.hatchMaskedStores = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("pclmul");
#endif
    return paths;
}

}  // namespace

const ProcessorPaths& ProcessorPathsOfThisProcess()
{
    // The processor and the environment do not change while the process runs.
    static const ProcessorPaths paths = Detect();
    return paths;
}

}  // namespace gdiplus_engine
