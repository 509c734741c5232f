#include "hatch_paint.h"

#include "geometry/fast_rounding.h"
#include "hatch_tiles.h"
#include "pixel_color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gdiplus_engine {

HatchColors MakeHatchColors(HatchStyle style, ARGB foreground, ARGB background)
{
    HatchColors colors {};
    // A cell has at most four kinds of pixel, each worked out once.
    const std::uint32_t kinds[] = {Premultiply(background), Premultiply(Mix(background, foreground, kHatchLightBlend)),
        Premultiply(Mix(background, foreground, kHatchDarkBlend)), Premultiply(foreground)};
    auto kindOf = [](HatchMix mix) {
        switch (mix) {
        case kHatchBackground:
            return 0;
        case kHatchLightBlend:
            return 1;
        case kHatchDarkBlend:
            return 2;
        default:
            return 3;
        }
    };
    for (int y = 0; y < kHatchTileSize; ++y)
        for (int x = 0; x < kHatchTileSize; ++x)
            colors.cells[y * kHatchTileSize + x] = kinds[kindOf(HatchMixAt(style, x, y))];
    for (int y = 0; y < kHatchTileSize; ++y)
        for (int x = 0; x < 2 * kHatchTileSize; ++x)
            colors.doubledRows[y * 2 * kHatchTileSize + x] = colors.cells[y * kHatchTileSize + x % kHatchTileSize];
    colors.opaque = (foreground >> 24) == 0xFF && (background >> 24) == 0xFF;
    return colors;
}

HatchTileView ScaledHatch(const HatchColors& colors, double scale, std::vector<std::uint32_t>& storage)
{
    const int size = std::max(1, int(RoundHalfUp(kHatchTileSize * scale)));
    if (size == kHatchTileSize)
        return {colors.cells.data(), kHatchTileSize, colors.opaque, colors.doubledRows.data()};
    // The cell under each device pixel's centre, worked out once per row and column.
    auto cellOf = [size](int device) { return (2 * device + 1) * kHatchTileSize / (2 * size); };
    storage.resize(std::size_t(size) * std::size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            storage[std::size_t(y) * std::size_t(size) + std::size_t(x)]
                = colors.cells[std::size_t(cellOf(y) * kHatchTileSize + cellOf(x))];
    return {storage.data(), size, colors.opaque};
}

namespace {

constexpr std::int32_t kCellMask = kHatchTileSize - 1;

// Writes kPixels pixels from x on, whose cells are one run of the doubled row from x's cell.
template<std::int32_t kPixels>
[[gnu::always_inline]] inline void CopyCells(std::uint32_t* out, const std::uint32_t* doubledRow, std::int32_t x)
{
    std::memcpy(out, doubledRow + (x & kCellMask), kPixels * sizeof(std::uint32_t));
}

// Opaque cells at scale 1, the program's own case: the tile is 8 pixels square, so the cell of
// a pixel is its coordinates' low bits, and eight pixels from any cell on are one run of
// doubledRows. A span is written in whole blocks of eight, four or two pixels, the last one
// ending at the span's end and overlapping the one before where the length is not a multiple:
// only the span's own pixels are stored and none is read back, so a span never waits for the
// stores of the one before it in the row.
void PaintOpaqueCells(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const std::uint32_t* doubledRows)
{
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer.bits + std::size_t(span.y) * std::size_t(buffer.stride));
        const std::uint32_t* doubledRow = doubledRows + std::size_t(span.y & kCellMask) * 2 * kHatchTileSize;
        const std::int32_t x0 = span.x0, x1 = span.x1, count = x1 - x0;
        if (count >= kHatchTileSize) {
            for (std::int32_t x = x0; x < x1 - kHatchTileSize; x += kHatchTileSize)
                CopyCells<kHatchTileSize>(row + x, doubledRow, x);
            CopyCells<kHatchTileSize>(row + x1 - kHatchTileSize, doubledRow, x1 - kHatchTileSize);
        } else if (count >= 4) {
            CopyCells<4>(row + x0, doubledRow, x0);
            CopyCells<4>(row + x1 - 4, doubledRow, x1 - 4);
        } else if (count >= 2) {
            CopyCells<2>(row + x0, doubledRow, x0);
            CopyCells<2>(row + x1 - 2, doubledRow, x1 - 2);
        } else if (count == 1) {
            row[x0] = doubledRow[x0 & kCellMask];
        }
    }
}

}  // namespace

void PaintSpans(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const HatchTileView& tile)
{
    if (tile.opaque && tile.doubledRows) {
        PaintOpaqueCells(buffer, spans, tile.doubledRows);
        return;
    }
    const int size = tile.size;
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer.bits + std::size_t(span.y) * std::size_t(buffer.stride));
        const std::uint32_t* cells = tile.cells + std::size_t(span.y % size) * std::size_t(size);
        // The cell under each pixel, counted along rather than divided out: spans are short, so
        // a division per pixel would cost more than the writes.
        std::int32_t x = span.x0;
        int phase = x % size;
        if (!tile.opaque) {
            for (; x < span.x1; ++x) {
                row[x] = BlendOver(cells[phase], row[x]);
                phase = phase + 1 == size ? 0 : phase + 1;
            }
            continue;
        }
        // Up to a multiple of the tile's size, then whole tile rows at a time, then the rest.
        for (; x < span.x1 && phase != 0; ++x) {
            row[x] = cells[phase];
            phase = phase + 1 == size ? 0 : phase + 1;
        }
        for (; x + size <= span.x1; x += size)
            std::memcpy(row + x, cells, std::size_t(size) * sizeof(std::uint32_t));
        for (int cell = 0; x < span.x1; ++x, ++cell)
            row[x] = cells[cell];
    }
}

}  // namespace gdiplus_engine
