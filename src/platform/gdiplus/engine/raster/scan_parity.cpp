// The even-odd fill of the scan converter: crossings flip bits, runs lie between them.

#include "scan_converter.h"

#include "geometry/fast_rounding.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace gdiplus_engine {

namespace {

// The parity bits of rows worked out at a time, at most (a band of rows; at least one row), so
// that a tall buffer needs no storage for all its rows.
constexpr std::size_t kParityWords = std::size_t(1) << 15;

// Crossings are stepped from row to row in 32.32 fixed point, one addition a row, for segments
// whose coordinates and slope stay within these bounds; there every quantity fits with room to
// spare, and the double expression CrossingAt evaluates lies within about 1e-8 of its value in
// real numbers (three roundings of quantities below 2^25).
constexpr double kOne = 4294967296.0;
constexpr std::int64_t kBelowOne = (std::int64_t(1) << 32) - 1;
constexpr double kSteppedCoordinates = 1 << 24;
constexpr double kSteppedSlope = 1 << 20;
// Rows stepped from one start, at most: the truncated step is short of the slope by less than
// 2^-32 a row, so a stepped crossing stays within 1025 x 2^-32 + 2 x 1.1e-8 < 3e-7 of the one
// CrossingAt works out first.
constexpr std::int32_t kStepsFromOneStart = 1024;
// A stepped crossing this close to a pixel centre (1e-6, where CrossingAt works the crossing out
// again, plus the stepping's error with room to spare) is worked out CrossingAt's way; beyond it
// both lie on the same side of every centre, so the stepped one names the same pixel.
constexpr std::uint32_t kUndecided = 8590;  // 2e-6 x 2^32

bool CanStep(double x0, double y0, double x1, double y1, double slope)
{
    return std::fabs(x0) < kSteppedCoordinates && std::fabs(y0) < kSteppedCoordinates
        && std::fabs(x1) < kSteppedCoordinates && std::fabs(y1) < kSteppedCoordinates
        && std::fabs(slope) < kSteppedSlope;
}

// Whether value lies on the grid of 1/unit (a power of two) and within limit of zero.
bool OnGrid(double value, double unit, double limit)
{
    return std::fabs(value) < limit && value * unit == double(std::int64_t(value * unit));
}

// A segment whose ends lie on the grid of 1/256 and within 2^16 of the origin, and whose slope
// is exactly dx / dy and lies on the grid of 1/32 within 2^16: the edges of a rectangle sheared
// by a simple factor, say, whose crossings fall on pixel centres row after row. None of the
// numbers its crossings are made of needs more than 50 significant bits, so both of
// CrossingAt's formulas and the fixed-point stepping give every crossing exactly: a stepped
// crossing that seems to lie on a pixel centre does, and names the pixel CrossingAt names.
// (The check of the slope multiplies 21 by 25 bits; a crossing takes 25 by 21 bits, or 25 by
// 25 and a division whose exact quotient is a double.)
bool IsExact(double x0, double y0, double x1, double y1, double slope)
{
    constexpr double kGrid = 256, kSlopeGrid = 32, kLimit = 1 << 16;
    return OnGrid(slope, kSlopeGrid, kLimit) && OnGrid(x0, kGrid, kLimit) && OnGrid(y0, kGrid, kLimit)
        && OnGrid(x1, kGrid, kLimit) && OnGrid(y1, kGrid, kLimit) && slope * (y1 - y0) == x1 - x0;
}

// Flips the bit of pixel centre x (0 or more) in a row's bits.
[[gnu::always_inline]] inline void FlipBit(std::uint64_t* rowBits, std::int32_t x)
{
    rowBits[std::uint32_t(x) / 64] ^= std::uint64_t(1) << (std::uint32_t(x) % 64);
}

}  // namespace

[[gnu::always_inline]] inline void ScanConverter::Flip(std::int32_t bandRow, std::int32_t x, std::size_t words)
{
    FlipBit(parity_.data() + std::size_t(bandRow) * words, x);
}

std::size_t ScanConverter::FlipCrossings(std::size_t s, std::int32_t first, std::int32_t last, std::int32_t bandTop,
    std::size_t words, std::int32_t width, std::size_t noted, PixelRange& flipped)
{
    const Segment& segment = segments_[s];
    if (!CanStep(segment.x0, segment.y0, segment.x1, segment.y1, segment.slope)) {
        // Far-away ends: a crossing worked out from them may lie well beyond them.
        for (std::int32_t row = first; row <= last; ++row) {
            const std::int32_t x = CentreOfCrossing(segment, double(row), width);
            Flip(row - bandTop, x, words);
            flipped.left = std::min(flipped.left, x);
            flipped.right = std::max(flipped.right, x);
        }
        return 0;
    }
    // Within a pixel of the segment's own extent, whichever way a crossing is worked out (the
    // extent's ends truncated, so a pixel more on the right).
    const double left = std::min(segment.x0, segment.x1), right = std::max(segment.x0, segment.x1);
    flipped.left = std::min(flipped.left, std::clamp(std::int32_t(left) - 1, 0, width));
    flipped.right = std::max(flipped.right, std::clamp(std::int32_t(right) + 2, 0, width));
    // A stepped crossing lies within 3e-7 of the segment's extent, so where that extent lies
    // within the buffer's width, every crossing's pixel is one of 0..width as it stands.
    const bool withinWidth = left >= 0 && right <= double(width - 1);
    Recheck* const rechecks = rechecks_.data() + noted;
    std::size_t count = 0;
    const auto step = std::int64_t(segment.slope * kOne);
    auto stepRows = [&](auto clamped) {
        for (std::int32_t row = first; row <= last;) {
            const std::int32_t end = std::min(last, row + (kStepsFromOneStart - 1));
            auto position = std::int64_t((segment.x0 + (double(row) - segment.y0) * segment.slope) * kOne);
            std::uint64_t* bits = parity_.data() + std::size_t(row - bandTop) * words;
            for (; row <= end; ++row, position += step, bits += words) {
                // The first pixel centre at or right of the crossing: its fixed-point ceiling.
                auto x = std::int32_t((position + kBelowOne) >> 32);
                if constexpr (clamped)
                    x = std::clamp(x, 0, width);
                FlipBit(bits, x);
                if (std::uint32_t(position) - kUndecided > ~std::uint32_t(0) - 2 * kUndecided) [[unlikely]]
                    rechecks[count++] = {s, row, x};
            }
        }
    };
    if (withinWidth)
        stepRows(std::false_type {});
    else
        stepRows(std::true_type {});
    // An exact segment's crossings need no second look; checked only once one seems to, which
    // is seldom.
    if (count != 0 && IsExact(segment.x0, segment.y0, segment.x1, segment.y1, segment.slope))
        return 0;
    return count;
}

void ScanConverter::FillByParity(std::int32_t width, std::int32_t height, ParityRows& rows)
{
    if (!parityClear_)
        std::fill(parity_.begin(), parity_.end(), 0);
    const std::int32_t top = rows_.top, bottom = rows_.bottom;
    if (top >= bottom)
        return;
    // A crossing right of every centre flips bit width, which ends a run at the buffer's edge.
    const std::size_t words = std::size_t(width) / 64 + 1;
    const auto bandRows = std::int32_t(std::clamp(kParityWords / words, std::size_t(1), std::size_t(height)));
    parity_.resize(std::max(parity_.size(), std::size_t(std::min(bandRows, bottom - top)) * words));
    parityClear_ = false;
    for (std::int32_t bandTop = top; bandTop < bottom; bandTop += bandRows) {
        const std::int32_t bandEnd = bandTop + std::min(bandRows, bottom - bandTop);
        // Room for every crossing of the band to be worked out again.
        std::size_t crossings = rows_.crossings;
        if (bandEnd - bandTop < bottom - top) {
            crossings = 0;
            for (const Segment& segment : segments_)
                crossings += std::size_t(
                    std::max(0, std::min(segment.lastRow, bandEnd - 1) - std::max(segment.firstRow, bandTop) + 1));
        }
        if (rechecks_.size() < crossings)
            rechecks_.resize(crossings);
        std::size_t rechecked = 0;
        PixelRange flipped {width, 0};
        for (std::size_t s = 0; s < segments_.size(); ++s) {
            const std::int32_t first = std::max(segments_[s].firstRow, bandTop);
            const std::int32_t last = std::min(segments_[s].lastRow, bandEnd - 1);
            if (first <= last)
                rechecked += FlipCrossings(s, first, last, bandTop, words, width, rechecked, flipped);
        }
        // Each crossing stepping could not decide is flipped back and flipped where it lies.
        for (std::size_t i = 0; i < rechecked; ++i) {
            const Recheck& r = rechecks_[i];
            Flip(r.row - bandTop, r.x, words);
            Flip(r.row - bandTop, CentreOfCrossing(segments_[r.segment], double(r.row), width), words);
        }
        const std::int32_t fromWord = flipped.left / 64, toWord = flipped.right / 64;
        for (std::int32_t row = bandTop; row < bandEnd; ++row)
            rows.Row(row, parity_.data() + std::size_t(row - bandTop) * words, fromWord, toWord);
        // Cleared in one go: the words between the rows' flipped ones are clear already.
        std::fill(
            parity_.data() + fromWord, parity_.data() + std::size_t(bandEnd - bandTop - 1) * words + toWord + 1, 0);
    }
    parityClear_ = true;
}

}  // namespace gdiplus_engine
