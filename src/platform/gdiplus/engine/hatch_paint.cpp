#include "hatch_paint.h"

#include "hatch_tiles.h"
#include "pixel_color.h"

#include <cstring>

namespace gdiplus_engine {

HatchColors MakeHatchColors(HatchStyle style, ARGB foreground, ARGB background)
{
    const HatchTile& tile = HatchTileFor(style);
    HatchColors colors {};
    std::uint32_t fore = Premultiply(foreground), back = Premultiply(background);
    for (int y = 0; y < kHatchTileSize; ++y)
        for (int x = 0; x < kHatchTileSize; ++x)
            colors.cells[y * kHatchTileSize + x] = tile.Foreground(x, y) ? fore : back;
    colors.opaque = (foreground >> 24) == 0xFF && (background >> 24) == 0xFF;
    return colors;
}

void PaintSpans(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const HatchColors& colors)
{
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer.bits + std::size_t(span.y) * std::size_t(buffer.stride));
        const std::uint32_t* cells = &colors.cells[(span.y % kHatchTileSize) * kHatchTileSize];
        if (colors.opaque) {
            // Up to a multiple of 8, then whole tile rows at a time, then the rest.
            std::int32_t x = span.x0;
            for (; x < span.x1 && x % kHatchTileSize != 0; ++x)
                row[x] = cells[x % kHatchTileSize];
            for (; x + kHatchTileSize <= span.x1; x += kHatchTileSize)
                std::memcpy(row + x, cells, kHatchTileSize * sizeof(std::uint32_t));
            for (; x < span.x1; ++x)
                row[x] = cells[x % kHatchTileSize];
        } else {
            for (std::int32_t x = span.x0; x < span.x1; ++x)
                row[x] = BlendOver(cells[x % kHatchTileSize], row[x]);
        }
    }
}

}  // namespace gdiplus_engine
