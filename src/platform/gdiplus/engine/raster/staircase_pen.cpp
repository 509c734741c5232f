#include "staircase_pen.h"

#include "geometry/fast_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace gdiplus_engine {

namespace {

// Pixels this far outside the buffer are still walked, so that corners at the edge are
// judged the same way as inside.
constexpr std::int32_t kWalkMargin = 2;
// Far enough outside any buffer; off-screen coordinates are clamped to it so they fit.
constexpr double kFarAway = 1e9;

std::int32_t ToPixel(double value) { return std::int32_t(RoundHalfUp(std::clamp(value, -kFarAway, kFarAway))); }
Pixel ToPixel(DevicePoint point) { return {ToPixel(point.x), ToPixel(point.y)}; }

// Minor coordinates below this are stepped in fixed point.
constexpr double kQuickRange = 1 << 28;

bool IsDiagonalNeighbour(std::int32_t dx, std::int32_t dy) { return std::abs(dx) == 1 && std::abs(dy) == 1; }
bool IsSideNeighbour(std::int32_t dx, std::int32_t dy) { return std::abs(dx) + std::abs(dy) == 1; }

// A segment whose end points both lie inside the buffer, ready to be walked: then all its pixels
// do, and every coordinate is at least 0, where truncation is floor, so it needs no window,
// skipping or clamping.
struct InsideSegmentStart {
    StaircaseLine line;
    std::int32_t count;  // the pixels to walk from the line's start; none when 0 or less
    Pixel end;  // the end point's pixel
};

[[gnu::always_inline]] inline InsideSegmentStart SetUpInside(DevicePoint from, DevicePoint to)
{
    bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
    double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
    double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
    auto ceil = [](double value) {
        auto truncated = std::int32_t(value);
        return truncated + std::int32_t(double(truncated) < value);
    };
    // The whole major coordinates the segment spans, in the order it runs.
    std::int32_t majorStep = m1 >= m0 ? 1 : -1;
    std::int32_t first = majorStep > 0 ? ceil(m0) : std::int32_t(m0);
    std::int32_t last = majorStep > 0 ? std::int32_t(m1) : ceil(m1);
    double slope = m1 == m0 ? 0.0 : (n1 - n0) / (m1 - m0);
    return {StaircaseLine::Start(xMajor, first, majorStep, m0, n0, slope), (last - first) * majorStep + 1,
        {std::int32_t(to.x + 0.5), std::int32_t(to.y + 0.5)}};
}

// A solid pen's walk has no dash counter.
struct NoDashes {
    explicit NoDashes(const DashCounter&) { }
};

// The rules of the pen for one figure, applied to the pixels its segments give in order. Kept
// in one object on the stack whose address is never taken, so that the compiler can keep its
// state in registers: the writer is a copy (the buffer's writes cannot alias it).
template<bool kDashed>
class FigureWalk {
public:
    FigureWalk(const PixelWriter& writer, const GdiPixelBuffer& buffer, const DashCounter& dash)
        : writer_(writer),
          width_(buffer.width),
          height_(buffer.height),
          dash_(dash)
    {
    }

    // Adds the next pixel of the figure; a kept pixel is never left out as a corner.
    [[gnu::always_inline]] void Push(Pixel pixel, bool kept)
    {
        if (havePending_) {
            if (pixel == pending_) {
                pendingKept_ = pendingKept_ || kept;
                return;
            }
            bool corner = !pendingKept_ && havePrevious_
                && IsDiagonalNeighbour(pixel.x - previous_.x, pixel.y - previous_.y)
                && IsSideNeighbour(pending_.x - previous_.x, pending_.y - previous_.y)
                && IsSideNeighbour(pixel.x - pending_.x, pixel.y - pending_.y);
            if (!corner)
                Accept(pending_);
        }
        pending_ = pixel;
        pendingKept_ = kept;
        havePending_ = true;
    }

    // A segment whose end points both lie inside the buffer, set up by SetUpInside.
    [[gnu::always_inline]] void InsideSegment(const InsideSegmentStart& start, bool smoothEnd)
    {
        if (start.count > 0)
            Walk<false>(start.line, start.count);
        Push(start.end, !smoothEnd);
    }

    // Any segment: only the part near the buffer is walked, the rest counted.
    [[gnu::always_inline]] void Segment(DevicePoint from, DevicePoint to, bool smoothEnd)
    {
        bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
        double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
        double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
        double slope = m1 == m0 ? 0.0 : (n1 - n0) / (m1 - m0);
        // Minor coordinates well inside int32's range are stepped in fixed point; others are clamped.
        bool minorFits = std::fabs(n0) < kQuickRange && std::fabs(n1) < kQuickRange;

        // The whole major coordinates the segment spans, in the order it runs, and the part of
        // them near the buffer.
        double step = m1 >= m0 ? 1.0 : -1.0;
        double first = step > 0 ? FastCeil(m0) : FastFloor(m0);
        double last = step > 0 ? FastFloor(m1) : FastCeil(m1);
        double extent = xMajor ? width_ : height_;
        double windowLow = -double(kWalkMargin), windowHigh = extent - 1.0 + double(kWalkMargin);
        double visibleFirst = step > 0 ? std::max(first, windowLow) : std::min(first, windowHigh);
        double visibleLast = step > 0 ? std::min(last, windowHigh) : std::max(last, windowLow);

        if ((last - first) * step < 0) {
            // No whole major coordinate in between: only the end's pixel.
        } else if ((visibleLast - visibleFirst) * step < 0) {
            // A sample exactly on an end point repeats that vertex's pixel; only counted ones matter.
            Skip(std::fabs(last - first) + 1.0 - double(first == m0) - double(last == m1));
        } else {
            Skip(std::fabs(visibleFirst - first) - double(first == m0 && visibleFirst != first));
            auto major = std::int32_t(visibleFirst);
            auto end = std::int32_t(visibleLast);
            auto majorStep = std::int32_t(step);
            if (minorFits) {
                Walk<true>(
                    StaircaseLine::Start(xMajor, major, majorStep, m0, n0, slope), (end - major) * majorStep + 1);
            } else {
                for (;; major += majorStep) {
                    std::int32_t minor = ToPixel(n0 + (double(major) - m0) * slope);
                    Push(xMajor ? Pixel {major, minor} : Pixel {minor, major}, false);
                    if (major == end)
                        break;
                }
            }
            Skip(std::fabs(last - visibleLast) - double(last == m1 && visibleLast != last));
        }
        Push(ToPixel(to), !smoothEnd);
    }

    // Ends the figure; a closed one ends on its first pixel, which is already drawn.
    void Finish(bool closed, Pixel first)
    {
        if (havePending_ && !(closed && pending_ == first && drewAny_))
            Accept(pending_);
    }

private:
    [[gnu::always_inline]] void Accept(Pixel pixel)
    {
        if constexpr (kDashed) {
            if (dash_.On())
                writer_.Plot(pixel);
            dash_.Step();
        } else {
            writer_.Plot(pixel);
        }
        drewAny_ = true;
        previous_ = pixel;
        havePrevious_ = true;
    }

    // Passes over pixels off the buffer, counting them for the dashes.
    [[gnu::always_inline]] void Skip(double pixels)
    {
        if (pixels <= 0)
            return;
        if (havePending_)
            Accept(pending_);
        havePending_ = havePrevious_ = false;
        if constexpr (kDashed)
            dash_.Advance(pixels);
        drewAny_ = true;
    }

    // The segment's count (at least one) pixels from the line's start on.
    template<bool kClipped>
    [[gnu::always_inline]] void Walk(StaircaseLine line, std::int32_t count)
    {
        // The first two pixels may repeat the start vertex's pixel or make a corner with it.
        Push(line.At(), false);
        if (count == 1)
            return;
        line.Advance(1);
        Push(line.At(), false);
        if (count == 2)
            return;
        // From the third on every step advances the major coordinate, so none can repeat the
        // last pixel or make a corner: the pending second pixel and all after it but the last
        // are simply accepted, as runs.
        if constexpr (kDashed) {
            writer_.PlotRun<kClipped>(line, count - 2, dash_);
            dash_.Advance(std::int64_t(count - 2));
        } else {
            writer_.PlotRun<kClipped>(line, count - 2);
        }
        previous_ = line.Before();
        pending_ = line.At();
        pendingKept_ = false;
        drewAny_ = true;
    }

    const PixelWriter writer_;
    const std::int32_t width_;
    const std::int32_t height_;
    // Where the figure is in its dash pattern.
    [[no_unique_address]] std::conditional_t<kDashed, DashCounter, NoDashes> dash_;

    bool drewAny_ = false;  // whether a pixel of this figure has been accepted or skipped
    Pixel previous_ {};  // the last accepted pixel
    bool havePrevious_ = false;
    Pixel pending_ {};  // held back until the next pixel shows whether it is a corner
    bool havePending_ = false;
    bool pendingKept_ = false;  // whether the pending pixel is a vertex that must stay
};

}  // namespace

StaircasePen::StaircasePen(const GdiPixelBuffer& buffer, std::uint32_t color, std::span<const double> dashRuns)
    : writer_(buffer, color),
      buffer_(buffer),
      dash_(dashRuns)
{
}

void StaircasePen::DrawFigure(
    const DevicePoint* points, const std::vector<bool>::const_iterator smooth, std::size_t count, bool closed)
{
    if (count < 2)
        return;
    if (dash_.Dashed())
        Walk<true>(points, smooth, count, closed);
    else
        Walk<false>(points, smooth, count, closed);
}

template<bool kDashed>
void StaircasePen::Walk(
    const DevicePoint* points, std::vector<bool>::const_iterator smooth, std::size_t count, bool closed) const
{
    FigureWalk<kDashed> walk(writer_, buffer_, dash_);
    // Most segments lie wholly inside the buffer.
    const double right = buffer_.width - 1, bottom = buffer_.height - 1;
    auto inside
        = [&](DevicePoint point) { return point.x >= 0 && point.y >= 0 && point.x <= right && point.y <= bottom; };

    const Pixel first = ToPixel(points[0]);
    walk.Push(first, true);
    DevicePoint from = points[0];
    bool fromInside = inside(from);
    // One walk over the segments, the closing one included, so that each kind of segment is
    // walked by one copy of its code.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 1; i <= segments; ++i) {
        const bool closing = i == count;
        const DevicePoint to = closing ? points[0] : points[i];
        // The closing segment ends on the first point, a corner.
        const bool smoothEnd = !closing && *++smooth;
        const bool toInside = inside(to);
        if (fromInside && toInside)
            walk.InsideSegment(SetUpInside(from, to), smoothEnd);
        else
            walk.Segment(from, to, smoothEnd);
        from = to;
        fromInside = toInside;
    }
    walk.Finish(closed, first);
}

}  // namespace gdiplus_engine
