#pragma once

// Which of the engine's processor-specific paths this process takes. Each has a portable twin
// that paints the very same pixels, which the engine takes wherever the processor lacks what
// the path needs, and everywhere when the environment variable SHEARVIEW_ENGINE_PORTABLE is 1:
// so that the portable code can be run, tested and measured on any machine. Both the
// processor and the variable are asked once, the first time a path is chosen.

namespace gdiplus_engine {

struct ProcessorPaths {
    // AVX-512's masked stores, with carry-less multiplication: opaque hatches painted straight
    // from an even-odd fill's row bits (hatch_parity_rows.h).
    bool hatchMaskedStores = false;
};

const ProcessorPaths& ProcessorPathsOfThisProcess();

}  // namespace gdiplus_engine
