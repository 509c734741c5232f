#pragma once

// The 8 x 8 cells of the hatch styles, as GDI+ draws them on Windows (recorded there with
// GdipFillRectangleI, black on white). A fill paints device pixel (x, y) with the cell's pixel
// (x mod 8, y mod 8). Most pixels are the foreground or the background colour; the thin
// diagonals (HatchStyleForwardDiagonal, HatchStyleBackwardDiagonal, HatchStyleDiagonalCross)
// also have a light and a dark blend of the two.

#include "gdiplus_flat.h"

#include <cstdint>

namespace gdiplus_engine {

inline constexpr int kHatchTileSize = 8;
inline constexpr int kHatchStyleCount = HatchStyleTotal;

// What a pixel of a cell takes: how far from the background towards the foreground it lies,
// in 255ths, per channel, alpha included. The blends give 0xBFBFBF and 0x151515 for black on
// white, as Windows draws them.
enum HatchMix : std::uint8_t {
    kHatchBackground = 0,
    kHatchLightBlend = 64,
    kHatchDarkBlend = 234,
    kHatchForeground = 255,
};

// The mix of the pixel (x, y), 0..7 each, of a known style's cell (HatchStyleMin..HatchStyleMax).
HatchMix HatchMixAt(HatchStyle style, int x, int y);

}  // namespace gdiplus_engine
