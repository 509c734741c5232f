// The scan converter against the fill rule worked out the plain way, pixel by pixel along each
// row: every edge's crossing of the row's centre line, and the pixels whose centres lie at or
// right of an odd number of them (even-odd) or of crossings whose windings do not add up to zero
// (non-zero).
// The converter gets there another way (bit flips, fixed-point steps, bands of rows, chains kept
// in order), so random figures of every kind must give the very same runs: whole and
// quarter-pixel coordinates, crossings a hair from a pixel centre, edges far away, and tall
// sheared slivers that span several bands and long fixed-point runs.

#include "random_flat_paths.h"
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
using gdiplus_engine::ScanConverter;
using gdiplus_engine::Span;
using gdiplus_test::RandomPath;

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

}  // namespace
