// The scan converter against the fill rule worked out the plain way, pixel by pixel along each
// row: every edge's crossing of the row's centre line, and the pixels whose centres lie at or
// right of an odd number of them (even-odd) or of crossings whose windings do not add up to zero
// (non-zero).
// The converter gets there another way (bit flips, fixed-point steps, bands of rows, chains kept
// in order), so random figures of every kind must give the very same runs: whole and
// quarter-pixel coordinates, crossings a hair from a pixel centre, edges far away, and tall
// sheared slivers that span several bands and long fixed-point runs.
// Where the processor has the wide masked stores, an even-odd fill is also painted straight from
// its rows' bits; that must paint what painting its runs does, pixel for pixel, and nothing else.

#include "raster/hatch_parity_rows.h"
#include "raster/scan_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using gdiplus_engine::DevicePoint;
using gdiplus_engine::FillRule;
using gdiplus_engine::FlatPath;
using gdiplus_engine::HatchParityRows;
using gdiplus_engine::HatchTileView;
using gdiplus_engine::ScanConverter;
using gdiplus_engine::Span;

// Where the edge from a to b (a.y != b.y) crosses the line y, as the engine defines it: the
// direct formula, and the one that divides last for a crossing within 1e-6 of a pixel centre.
double Crossing(DevicePoint a, DevicePoint b, double y)
{
    if (a.y > b.y)
        std::swap(a, b);
    double x = a.x + (y - a.y) * ((b.x - a.x) / (b.y - a.y));
    if (std::fabs(x - std::floor(x + 0.5)) < 1e-6)
        x = a.x + ((y - a.y) * (b.x - a.x)) / (b.y - a.y);
    return x;
}

// The runs of pixels whose centres lie at or right of crossings whose count is odd (even-odd) or
// whose windings do not add up to zero (non-zero), row by row.
std::vector<Span> PlainFill(const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height)
{
    std::vector<Span> spans;
    std::vector<int> windingFrom(std::size_t(width) + 1);  // added at each pixel centre
    for (std::int32_t row = 0; row < height; ++row) {
        std::fill(windingFrom.begin(), windingFrom.end(), 0);
        for (const auto& figure : path.figures)
            for (std::size_t i = 0; i < figure.count; ++i) {
                DevicePoint a = path.points[figure.first + i], b = path.points[figure.first + (i + 1) % figure.count];
                // The top end's row is the edge's, the bottom end's is not.
                if (a.y == b.y || row < std::min(a.y, b.y) || row >= std::max(a.y, b.y))
                    continue;
                const double from = std::clamp(std::ceil(Crossing(a, b, row)), 0.0, double(width));
                windingFrom[std::size_t(from)] += a.y < b.y ? 1 : -1;
            }
        int winding = 0, crossings = 0;
        for (std::int32_t x = 0; x < width; ++x) {
            winding += windingFrom[std::size_t(x)];
            crossings += std::abs(windingFrom[std::size_t(x)]) % 2;
            const bool inside = rule == FillRule::EvenOdd ? crossings % 2 == 1 : winding != 0;
            if (!inside)
                continue;
            if (!spans.empty() && spans.back().y == row && spans.back().x1 == x)
                ++spans.back().x1;
            else
                spans.push_back({row, x, x + 1});
        }
    }
    return spans;
}

// Random figures of one kind of coordinate each, now and then a tall sheared sliver.
FlatPath RandomPath(std::mt19937& random, std::int32_t width, std::int32_t height)
{
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto coordinate = [&](int kind, std::int32_t extent) {
        switch (kind) {
        case 0:
            return uniform(-5, extent + 5);
        case 1:
            return double(whole(-3, extent + 3));
        case 2:
            return whole(-6, 4 * extent + 6) / 4.0;
        case 3: {
            constexpr double kHairs[] = {1e-7, -1e-7, 5e-7, -9e-7, 1.5e-6, -2.5e-6, 0.5};
            return whole(0, extent) + kHairs[whole(0, 6)];
        }
        case 4:
            return (whole(0, 1) ? 1 : -1) * uniform(1e6, 3e7);
        case 5:
            return (whole(0, 1) ? 1 : -1) * std::pow(10.0, uniform(8, 30));
        default:
            return uniform(-200, extent + 200);
        }
    };
    FlatPath path;
    const int figures = whole(1, 4);
    for (int f = 0; f < figures; ++f) {
        path.figures.push_back({path.points.size(), 0, true});
        if (whole(0, 4) == 0) {
            const double shear = uniform(-3, 3), x = uniform(0, width), y = uniform(-10, height);
            const double tall = uniform(1, 3000), wide = uniform(0.1, 100);
            for (DevicePoint p :
                {DevicePoint {x, y}, {x + wide, y}, {x + wide + shear * tall, y + tall}, {x + shear * tall, y + tall}})
                path.Add(p, false);
        } else {
            const int kind = whole(0, 6), points = whole(1, 40);
            for (int i = 0; i < points; ++i)
                path.Add({coordinate(kind, width), coordinate(whole(0, 4) ? kind : 0, height)}, false);
        }
        path.figures.back().count = path.points.size() - path.figures.back().first;
    }
    return path;
}

TEST(ScanConverter, FillsAsThePlainPixelByPixelRuleDoes)
{
    // Wide buffers take several words a row, tall ones restarts of stepping, and wide and tall
    // ones (1000 x 3000) two bands of rows.
    constexpr struct {
        std::int32_t width, height;
    } kSizes[] = {
        {1, 1}, {7, 5}, {63, 251}, {64, 64}, {65, 300}, {344, 251}, {344, 3000}, {4000, 251}, {5, 3000}, {1000, 3000}};
    std::mt19937 random(16);
    ScanConverter converter;  // one for all, as the engine keeps it
    std::vector<Span> spans;
    for (int n = 0; n < 1500; ++n) {
        const auto [width, height] = kSizes[n % std::size(kSizes)];
        // Every size under both rules, whatever the number of sizes.
        const FillRule rule = n / std::size(kSizes) % 2 ? FillRule::NonZero : FillRule::EvenOdd;
        const FlatPath path = RandomPath(random, width, height);
        converter.Fill(path, rule, width, height, spans);
        const std::vector<Span> expected = PlainFill(path, rule, width, height);
        ASSERT_EQ(spans.size(), expected.size()) << "case " << n;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            ASSERT_EQ(spans[i].y, expected[i].y) << "case " << n << ", run " << i;
            ASSERT_EQ(spans[i].x0, expected[i].x0) << "case " << n << ", run " << i;
            ASSERT_EQ(spans[i].x1, expected[i].x1) << "case " << n << ", run " << i;
        }
    }
}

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
        GTEST_SKIP() << "this processor has no AVX-512: every fill is painted from its runs";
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
