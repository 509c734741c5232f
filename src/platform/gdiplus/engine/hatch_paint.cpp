#include "hatch_paint.h"

#include "fast_rounding.h"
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

// Eight set lanes, then eight clear ones: from lane 8 - n on, the first n lanes are set.
constexpr auto kFirstLanes = [] {
    std::array<std::uint32_t, 2 * kHatchTileSize> lanes {};
    for (int i = 0; i < kHatchTileSize; ++i)
        lanes[std::size_t(i)] = ~std::uint32_t(0);
    return lanes;
}();

// count pixels from run (eight pixels from the span's first cell on, which repeat) at out, in
// blocks of eight: a span of the figure is a few blocks at most, and a block whose end lies past
// the span keeps the pixels it does not cover, so no pixel-by-pixel tail decides each span's
// length. out must have room for a whole block past the span's end.
void PaintInBlocks(std::uint32_t* out, const std::uint32_t* run, std::int32_t count)
{
    for (; count >= kHatchTileSize; count -= kHatchTileSize, out += kHatchTileSize)
        std::memcpy(out, run, kHatchTileSize * sizeof(std::uint32_t));
    const std::uint32_t* paint = kFirstLanes.data() + (kHatchTileSize - count);
    // Four lanes at a time (SSE2 on x86-64, which the compiler may not choose by itself here).
    using Lanes = std::uint32_t __attribute__((vector_size(16)));
    for (int half = 0; half < kHatchTileSize; half += 4) {
        Lanes cells, mask, now;
        std::memcpy(&cells, run + half, sizeof cells);
        std::memcpy(&mask, paint + half, sizeof mask);
        std::memcpy(&now, out + half, sizeof now);
        now = (cells & mask) | (now & ~mask);
        std::memcpy(out + half, &now, sizeof now);
    }
}

// Opaque cells at scale 1, the program's own case: the tile is 8 pixels square, so the cell of
// a pixel is its coordinates' low bits, and eight pixels from any cell on are one run of
// doubledRows.
void PaintOpaqueCells(const GdiPixelBuffer& buffer, const std::vector<Span>& spans, const std::uint32_t* doubledRows)
{
    constexpr std::int32_t kCellMask = kHatchTileSize - 1;
    for (const Span& span : spans) {
        auto* row = reinterpret_cast<std::uint32_t*>(buffer.bits + std::size_t(span.y) * std::size_t(buffer.stride));
        const std::uint32_t* run
            = doubledRows + std::size_t(span.y & kCellMask) * 2 * kHatchTileSize + std::size_t(span.x0 & kCellMask);
        if (span.x1 + kHatchTileSize <= buffer.width) {
            PaintInBlocks(row + span.x0, run, span.x1 - span.x0);
            continue;
        }
        // At the buffer's right edge, where a whole block would pass the row's end.
        for (std::int32_t x = span.x0, cell = 0; x < span.x1; ++x, cell = (cell + 1) & kCellMask)
            row[x] = run[cell];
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
