#include "processor_paths.h"

#include "portable_paths.h"

namespace gdiplus_engine {

namespace {

ProcessorPaths Detect()
{
    ProcessorPaths paths;
    if (PortablePathsOnly())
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
