#pragma once

// One Cairo pattern per hatch style, built when the engine starts and kept until it stops, so
// that a fill allocates nothing. Each is an 8 x 8 image repeated over the device with no
// transform, so the hatch stays fixed to device pixel (0, 0) whatever the world or path
// transform. A pattern's pixels are repainted only when a fill asks for other colours than it
// holds.

#include "cairo_handles.h"
#include "hatch_tiles.h"

#include <array>
#include <cstdint>

namespace gdiplus_engine {

class HatchPatterns {
public:
    // Throws std::bad_alloc when Cairo cannot make the surfaces.
    HatchPatterns();

    // The pattern for a known style in the given colours (0xAARRGGBB, straight alpha).
    cairo_pattern_t* Pattern(HatchStyle style, std::uint32_t foreground, std::uint32_t background);

private:
    struct Entry {
        CairoSurface surface;
        CairoPattern pattern;
        std::uint32_t foreground = 0;
        std::uint32_t background = 0;
        bool painted = false;
    };
    std::array<Entry, kHatchStyleCount> entries_;
};

}  // namespace gdiplus_engine
