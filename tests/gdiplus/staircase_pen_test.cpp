// The one-pixel pen against its rule worked out the plain way, pixel by pixel along each
// segment: the pixel of every vertex, and between them, at every whole major coordinate a
// segment spans, the pixel whose minor coordinate is the segment's there, rounded half up;
// repeats merged; a pixel that only makes an L-shaped corner between two diagonal neighbours
// left out unless it is a vertex of the path's own; a closed figure's last pixel, its first,
// not drawn twice; dashes counted along the pixels kept.
// The pen gets there another way (fixed-point steps, runs written a period of dashes at a time,
// only the part of a segment near the buffer walked, end points inside the buffer set up apart),
// so random figures of every kind must give the very same pixels, each written as often: whole,
// half and quarter-pixel coordinates, minor coordinates a hair from halfway, vertices inside and
// far outside the buffer (up to 3e7 pixels, where a double still tells one pixel from the next),
// curves' inner points, dashes and translucent colours.

#include "raster/pixel_color.h"
#include "raster/staircase_pen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdiplus_engine::DevicePoint;
using gdiplus_engine::Pixel;

// Pixels this far outside the buffer are worked out too: whether a pixel is a corner depends on
// its neighbours, so the ones at the edge see the same neighbours as inside.
constexpr int kMargin = 4;

struct Figure {
    std::vector<DevicePoint> points;
    std::vector<bool> smooth;  // inside a flattened curve: not a vertex of the path's own
    bool closed = false;
};

// A pixel the rule lists, and whether it is a vertex of the path's own, which always stays.
struct Listed {
    Pixel pixel;
    bool kept;
};

std::int32_t Rounded(double value) { return std::int32_t(std::floor(value + 0.5)); }

// The pen steps the minor coordinate in 32.32 fixed point with increments rounded up, so that a
// coordinate exactly halfway between two pixels rounds up whichever way the segment runs; one
// that lies less than this far below halfway may then round up too, after a few hundred steps.
constexpr long double kFixedPointReach = 1e-7L;

// The minor coordinate of the segment from (m0, n0) to (m1, n1) at the major coordinate m,
// rounded half up: the floor of n0 + 1/2 + (m - m0) (n1 - n0) / (m1 - m0), with one division
// and its floor then checked, so that a coordinate exactly halfway (as quarter-pixel ends give)
// is seen to be. Null for one within the pen's fixed-point reach below halfway.
std::optional<std::int32_t> RoundedMinor(double m, double m0, double n0, double m1, double n1)
{
    if (m1 == m0)
        return Rounded(n0);
    using Wide = long double;
    Wide span = Wide(m1) - Wide(m0);
    Wide numerator = (Wide(n0) + 0.5L) * span + (Wide(m) - Wide(m0)) * (Wide(n1) - Wide(n0));
    if (span < 0) {
        span = -span;
        numerator = -numerator;
    }
    Wide quotient = std::floor(numerator / span);
    if (quotient * span > numerator)
        quotient -= 1;
    else if ((quotient + 1) * span <= numerator)
        quotient += 1;
    if ((quotient + 1) * span - numerator < kFixedPointReach * span)
        return std::nullopt;
    return std::int32_t(quotient);
}

// Every pixel of the figure in order, before repeats and corners are taken out; the major
// coordinates of each segment only within the margin around the buffer. Null when one of them
// lies within the pen's fixed-point reach below halfway.
std::optional<std::vector<Listed>> ListedPixels(const Figure& figure, std::int32_t width, std::int32_t height)
{
    std::vector<Listed> listed {{{Rounded(figure.points[0].x), Rounded(figure.points[0].y)}, true}};
    const std::size_t count = figure.points.size();
    for (std::size_t i = 1; i <= (figure.closed ? count : count - 1); ++i) {
        const bool closing = i == count;
        const DevicePoint from = figure.points[i - 1], to = figure.points[closing ? 0 : i];
        const bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
        const double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
        const double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
        const double low = -kMargin, high = (xMajor ? width : height) - 1 + kMargin;
        const double first = std::max(std::ceil(std::min(m0, m1)), low);
        const double last = std::min(std::floor(std::max(m0, m1)), high);
        std::vector<Listed> between;
        for (double m = first; m <= last; ++m) {
            const std::optional<std::int32_t> n = RoundedMinor(m, m0, n0, m1, n1);
            if (!n)
                return std::nullopt;
            between.push_back({xMajor ? Pixel {std::int32_t(m), *n} : Pixel {*n, std::int32_t(m)}, false});
        }
        if (m1 < m0)
            std::reverse(between.begin(), between.end());
        listed.insert(listed.end(), between.begin(), between.end());
        listed.push_back({{Rounded(to.x), Rounded(to.y)}, closing || !figure.smooth[i]});
    }
    return listed;
}

bool Diagonal(Pixel a, Pixel b) { return std::abs(a.x - b.x) == 1 && std::abs(a.y - b.y) == 1; }
bool Side(Pixel a, Pixel b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// The pixels drawn, in order, before dashes.
std::vector<Pixel> DrawnPixels(const Figure& figure, const std::vector<Listed>& listed)
{
    std::vector<Listed> merged;
    for (const Listed& pixel : listed) {
        if (!merged.empty() && merged.back().pixel == pixel.pixel)
            merged.back().kept = merged.back().kept || pixel.kept;
        else
            merged.push_back(pixel);
    }
    std::vector<Pixel> drawn;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const bool corner = !merged[i].kept && !drawn.empty() && i + 1 < merged.size()
            && Diagonal(drawn.back(), merged[i + 1].pixel) && Side(drawn.back(), merged[i].pixel)
            && Side(merged[i].pixel, merged[i + 1].pixel);
        const bool closingRepeat
            = figure.closed && i + 1 == merged.size() && i > 0 && merged[i].pixel == merged[0].pixel;
        if (!corner && !closingRepeat)
            drawn.push_back(merged[i].pixel);
    }
    return drawn;
}

// How often each pixel of the buffer is written: pixel i of the figure when i falls on a dash.
// Null where the rule cannot tell the pen's rounding (kFixedPointReach).
std::optional<std::vector<int>> PlainWrites(
    const Figure& figure, const std::vector<double>& dashRuns, std::int32_t width, std::int32_t height)
{
    const std::optional<std::vector<Listed>> listed = ListedPixels(figure, width, height);
    if (!listed)
        return std::nullopt;
    std::vector<bool> on;
    for (std::size_t run = 0; run < dashRuns.size(); ++run)
        on.insert(on.end(), std::size_t(dashRuns[run]), run % 2 == 0);
    std::vector<int> writes(std::size_t(width) * std::size_t(height));
    const std::vector<Pixel> drawn = DrawnPixels(figure, *listed);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Pixel p = drawn[i];
        if ((on.empty() || on[i % on.size()]) && p.x >= 0 && p.y >= 0 && p.x < width && p.y < height)
            ++writes[std::size_t(p.y) * std::size_t(width) + std::size_t(p.x)];
    }
    return writes;
}

// Random figures of one kind of coordinate each. Dashed figures stay within the two pixels
// around the buffer that the pen walks: beyond them it counts pixels instead, which may shift
// the dash phase by a pixel (as staircase_pen.h says).
Figure RandomFigure(std::mt19937& random, std::int32_t width, std::int32_t height, bool dashed)
{
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int reach = dashed ? 2 : 3;
    auto coordinate = [&](int kind, std::int32_t extent) {
        switch (kind) {
        case 0:
            return uniform(-reach, extent - 1 + reach);
        case 1:
            return double(whole(-reach, extent - 1 + reach));
        case 2:
            return whole(-4 * reach, 4 * (extent - 1 + reach)) / 4.0;
        case 3: {
            // Halfway, a hair above it (rounded up), further below it than the pen's fixed point
            // reaches (rounded down), a hair from a whole pixel.
            constexpr double kHairs[] = {0.5, 0.5 + 1e-9, 0.5 + 1e-6, 0.5 - 1e-6, 0.5 - 1e-5, 1e-9, -1e-9};
            return whole(-1, extent) + kHairs[whole(0, 6)];
        }
        case 4:
            return uniform(-40, extent + 40);
        default:
            return (whole(0, 1) ? 1 : -1) * uniform(1e4, 3e7);
        }
    };
    Figure figure;
    figure.closed = whole(0, 1) == 1;
    const int kind = whole(0, dashed ? 3 : 5), points = whole(2, 30);
    for (int i = 0; i < points; ++i) {
        // Mostly near the buffer, so that far vertices cross it.
        const int pointKind = whole(0, 2) == 0 ? kind : std::min(kind, dashed ? 3 : 4);
        figure.points.push_back({coordinate(pointKind, width), coordinate(whole(0, 3) ? pointKind : 0, height)});
        figure.smooth.push_back(i > 0 && whole(0, 2) == 0);
    }
    return figure;
}

std::string Describe(const Figure& figure)
{
    std::ostringstream text;
    text.precision(17);
    text << (figure.closed ? "closed:" : "open:");
    for (std::size_t i = 0; i < figure.points.size(); ++i)
        text << " (" << figure.points[i].x << ", " << figure.points[i].y << (figure.smooth[i] ? " smooth)" : ")");
    return text.str();
}

TEST(StaircasePen, DrawsWhatThePlainPixelByPixelRuleDraws)
{
    constexpr struct {
        std::int32_t width, height;
    } kSizes[] = {{1, 1}, {7, 5}, {16, 16}, {63, 40}, {130, 100}, {344, 251}, {5, 300}, {400, 3}};
    const std::vector<double> kPatterns[] = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
    constexpr std::uint32_t kOpaque = 0xFF203040, kTranslucent = 0x80102030;  // premultiplied
    constexpr std::uint32_t kPaper = 0xFFFFFFFF;
    constexpr int kCases = 3000;
    std::mt19937 random(29);
    int compared = 0;
    for (int n = 0; n < kCases; ++n) {
        const auto [width, height] = kSizes[n % std::size(kSizes)];
        const std::vector<double>& dashes = kPatterns[n / std::size(kSizes) % std::size(kPatterns)];
        const std::uint32_t color = n % 3 == 0 ? kTranslucent : kOpaque;
        const Figure figure = RandomFigure(random, width, height, !dashes.empty());
        // A figure with a pixel that the pen's fixed point may round either way is left out
        // (some of those with ends a hair from halfway on both sides of it).
        const std::optional<std::vector<int>> writes = PlainWrites(figure, dashes, width, height);
        if (!writes)
            continue;
        ++compared;

        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), kPaper);
        const GdiPixelBuffer buffer {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4};
        gdiplus_engine::StaircasePen pen(buffer, color, dashes);
        pen.DrawFigure(figure.points.data(), figure.smooth.begin(), figure.points.size(), figure.closed);

        for (std::size_t i = 0; i < pixels.size(); ++i) {
            std::uint32_t expected = kPaper;
            for (int k = 0; k < (*writes)[i]; ++k)
                expected = gdiplus_engine::BlendOver(color, expected);
            ASSERT_EQ(pixels[i], expected)
                << "case " << n << ": pixel (" << i % std::size_t(width) << ", " << i / std::size_t(width) << ") of "
                << width << " x " << height << ", written " << (*writes)[i] << " times by the rule, " << dashes.size()
                << " dash runs; " << Describe(figure);
        }
    }
    EXPECT_GT(compared, kCases * 9 / 10) << "too few figures compared";
}

}  // namespace
