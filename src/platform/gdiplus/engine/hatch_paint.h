#pragma once

// Painting the pixels a fill covers with a hatch. Pixel (x, y) of the device takes the colour of
// the tile's cell (x mod 8, y mod 8): the hatch is fixed to the device's pixel (0, 0) and no
// transform moves, scales or shears it.
//
// This is plain code over the buffer rather than Cairo compositing: Cairo needs either one box
// per span or a mask surface to be told which pixels to paint, and either costs several times
// the whole paint's budget for the figure, where a table lookup per pixel costs next to nothing.

#include "gdiplus_flat.h"
#include "scan_converter.h"

#include <gdi.h>

#include <array>
#include <cstdint>
#include <vector>

namespace gdiplus_engine {

// A hatch's tile in the buffer's premultiplied colours, worked out once when the brush is made.
struct HatchColors {
    std::array<std::uint32_t, 64> cells;  // row by row
    bool opaque;  // both colours opaque: pixels are written, not blended
};

HatchColors MakeHatchColors(HatchStyle style, ARGB foreground, ARGB background);

// spans must lie inside the buffer, as the scan converter makes them.
void PaintSpans(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const HatchColors& colors);

}  // namespace gdiplus_engine
