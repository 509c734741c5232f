#pragma once

// The 8 x 8 foreground/background tiles of the hatch styles. The bits are this layer's own
// drawing of what each style's name describes; a fill paints device pixel (x, y) with the
// tile's cell (x mod 8, y mod 8).

#include "gdiplus_flat.h"

#include <array>
#include <cstdint>

namespace gdiplus_engine {

inline constexpr int kHatchTileSize = 8;
inline constexpr int kHatchStyleCount = HatchStyleTotal;

struct HatchTile {
    std::array<std::uint8_t, kHatchTileSize> rows;  // bit 7 is column 0

    constexpr bool Foreground(int x, int y) const { return (rows[y] >> (7 - x)) & 1; }
};

// The tile of a known style (HatchStyleMin..HatchStyleMax).
const HatchTile& HatchTileFor(HatchStyle style);

}  // namespace gdiplus_engine
