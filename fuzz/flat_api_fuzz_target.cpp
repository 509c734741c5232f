// libFuzzer's entry point: each input is one program of flat-API calls (flat_api_program.h).
// The replay program runs the inputs kept under regressions/ through the same program.

#include "flat_api_program.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    flat_api_fuzz::RunProgram(data, size);
    return 0;
}
