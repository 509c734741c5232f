#pragma once

// Painting the pixels a fill covers with a hatch. Pixel (x, y) of the device takes the colour of
// the tile's cell (x mod 8, y mod 8): the hatch is fixed to the device's pixel (0, 0) and no
// transform moves, scales or shears it.
//
// At a display scale the tile's cells are scaled with the rest of the picture, so that the
// pattern looks as it does at scale 1: the tile becomes round(8 x scale) device pixels square,
// still fixed to device pixel (0, 0), and device pixel x takes cell floor((x + 0.5) x 8 / size)
// (the cell under the device pixel's centre). At whole scales every cell is scale x scale
// pixels; at 1.5 the cells are 1 and 2 pixels wide by turns (the tile is 12 pixels), at 1.25
// one cell in four is 2 pixels wide (the tile is 10), so the pattern keeps its period of 8
// logical pixels and its share of foreground pixels stays near the tile's own.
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
    // Each row twice over, so that eight pixels from any cell on are one run of the array.
    std::array<std::uint32_t, 128> doubledRows;
    bool opaque;  // both colours opaque: pixels are written, not blended
};

HatchColors MakeHatchColors(HatchStyle style, ARGB foreground, ARGB background);

// The tile one fill paints with: size x size colours, row by row.
struct HatchTileView {
    const std::uint32_t* cells;
    int size;
    bool opaque;
    const std::uint32_t* doubledRows = nullptr;  // at scale 1: HatchColors::doubledRows
};

// The brush's tile at a display scale; storage holds the scaled cells when the scale is not 1
// and must outlive the view.
HatchTileView ScaledHatch(const HatchColors& colors, double scale, std::vector<std::uint32_t>& storage);

// spans must lie inside the buffer, as the scan converter makes them.
void PaintSpans(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const HatchTileView& tile);

}  // namespace gdiplus_engine
