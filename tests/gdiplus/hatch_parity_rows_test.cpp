// Where the processor has AVX-512's masked stores, an even-odd fill with an opaque hatch is
// painted straight from its rows' bits (hatch_parity_rows.h); that must paint what painting its
// runs does, pixel for pixel, and nothing else. Elsewhere, or with SHEARVIEW_ENGINE_PORTABLE=1,
// nothing paints that way and the test is skipped.

#include "random_flat_paths.h"
#include "raster/hatch_parity_rows.h"
#include "raster/scan_converter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using gdiplus_engine::FillRule;
using gdiplus_engine::FlatPath;
using gdiplus_engine::HatchParityRows;
using gdiplus_engine::HatchTileView;
using gdiplus_engine::ScanConverter;
using gdiplus_engine::Span;
using gdiplus_test::RandomPath;

TEST(HatchParityRows, PaintsWhatPaintingTheRunsPaintsAndNothingElse)
{
    // The program's tile at scale 1 (8 pixels square), and at scale 2 (16) one whose eight rows
    // all differ, so that a tile row taken from the wrong place shows.
    const gdiplus_engine::HatchColors thirtyPercent
        = gdiplus_engine::MakeHatchColors(HatchStyle30Percent, 0xFF004080, 0xFFFFFFFF);
    const gdiplus_engine::HatchColors brick
        = gdiplus_engine::MakeHatchColors(HatchStyleDiagonalBrick, 0xFF004080, 0xFFFFFFFF);
    std::vector<std::uint32_t> scaled;
    const HatchTileView tiles[]
        = {gdiplus_engine::ScaledHatch(thirtyPercent, 1.0, scaled), gdiplus_engine::ScaledHatch(brick, 2.0, scaled)};
    ASSERT_EQ(tiles[1].size, 16);
    if (!HatchParityRows::CanPaint(tiles[0]) || !HatchParityRows::CanPaint(tiles[1]))
        GTEST_SKIP() << "this process paints no hatch from rows' bits (no AVX-512, or SHEARVIEW_ENGINE_PORTABLE=1): "
                        "every fill is painted from its runs";
    // Widths on either side of the sixteen pixels a store takes and of a word's 64; rows padded
    // now and then. Whatever lies past a row's width or the buffer's last pixel must stay.
    constexpr struct {
        std::int32_t width, height;
    } kSizes[] = {{1, 1}, {7, 5}, {15, 9}, {16, 16}, {17, 40}, {63, 251}, {64, 64}, {65, 30}, {344, 251}, {1000, 70}};
    constexpr std::int32_t kGuard = 64;
    std::mt19937 random(17);
    ScanConverter converter;
    std::vector<Span> spans;
    for (int n = 0; n < 800; ++n) {
        const auto [width, height] = kSizes[n % std::size(kSizes)];
        const HatchTileView& tile = tiles[n / 400];
        const std::int32_t pitch = width + (n % 3) * 5;  // pixels from one row to the next
        std::vector<std::uint32_t> fromRuns(std::size_t(pitch) * std::size_t(height) + kGuard);
        for (std::uint32_t& pixel : fromRuns)
            pixel = std::uint32_t(random());
        std::vector<std::uint32_t> fromRows = fromRuns;
        auto buffer = [&](std::vector<std::uint32_t>& pixels) {
            return GdiPixelBuffer {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, pitch * 4};
        };
        const FlatPath path = RandomPath(random, width, height);
        converter.Fill(path, FillRule::EvenOdd, width, height, spans);
        gdiplus_engine::PaintSpans(buffer(fromRuns), spans, tile);
        HatchParityRows rows(buffer(fromRows), tile);
        converter.FillEvenOdd(path, width, height, rows);
        ASSERT_EQ(fromRows, fromRuns) << "case " << n << ", tile of " << tile.size;
    }
}

}  // namespace
