#include "staircase_pen.h"

#include "fast_rounding.h"
#include "pixel_color.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdiplus_engine {

namespace {

// Pixels this far outside the buffer are still walked, so that corners at the edge are
// judged the same way as inside.
constexpr std::int32_t kWalkMargin = 2;
// Far enough outside any buffer; off-screen coordinates are clamped to it so they fit.
constexpr double kFarAway = 1e9;

std::int32_t ToPixel(double value) { return std::int32_t(RoundHalfUp(std::clamp(value, -kFarAway, kFarAway))); }

// Minor coordinates below this are stepped in fixed point.
constexpr double kQuickRange = 1 << 28;

bool IsDiagonalNeighbour(std::int32_t dx, std::int32_t dy) { return std::abs(dx) == 1 && std::abs(dy) == 1; }
bool IsSideNeighbour(std::int32_t dx, std::int32_t dy) { return std::abs(dx) + std::abs(dy) == 1; }

}  // namespace

StaircasePen::StaircasePen(const GdiPixelBuffer& buffer, std::uint32_t color, std::span<const double> dashRuns)
    : buffer_(buffer),
      color_(color),
      opaque_((color >> 24) == 0xFF),
      dash_(dashRuns)
{
}

// The per-pixel steps, defined first so that the walks below can inline them.

template<bool kInside>
[[gnu::always_inline]] inline void StaircasePen::Plot(Pixel pixel)
{
    bool outside = std::uint32_t(pixel.x) >= std::uint32_t(buffer_.width)
        || std::uint32_t(pixel.y) >= std::uint32_t(buffer_.height);
    if (!kInside && outside)
        return;
    auto* row = reinterpret_cast<std::uint32_t*>(buffer_.bits + std::size_t(pixel.y) * std::size_t(buffer_.stride));
    std::uint32_t& target = row[pixel.x];
    target = opaque_ ? color_ : BlendOver(color_, target);
}

[[gnu::always_inline]] inline void StaircasePen::Accept(Pixel pixel)
{
    if (dash_.On())
        Plot<false>(pixel);
    if (dash_.Dashed())
        dash_.Step();
    drewAny_ = true;
    previous_ = pixel;
    havePrevious_ = true;
}

[[gnu::always_inline]] inline void StaircasePen::Push(Pixel pixel, bool kept)
{
    if (havePushed_ && pixel == lastPushed_) {
        pendingKept_ = pendingKept_ || kept;
        return;
    }
    lastPushed_ = pixel;
    havePushed_ = true;
    if (havePending_) {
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

inline void StaircasePen::Skip(double pixels)
{
    if (pixels <= 0)
        return;
    if (havePending_)
        Accept(pending_);
    havePending_ = havePrevious_ = havePushed_ = false;
    dash_.Advance(pixels);
    drewAny_ = true;
}

void StaircasePen::DrawFigure(
    const DevicePoint* points, const std::vector<bool>::const_iterator smooth, std::size_t count, bool closed)
{
    dash_.Restart();
    drewAny_ = false;
    havePrevious_ = havePending_ = havePushed_ = false;
    if (count < 2)
        return;
    Pixel first {ToPixel(points[0].x), ToPixel(points[0].y)};
    Push(first, true);
    // Most figures lie wholly inside the buffer; they need no walking window, skipping or
    // clamping.
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    bool inside = left >= 0 && top >= 0 && right <= buffer_.width - 1 && bottom <= buffer_.height - 1;
    auto segment = inside ? &StaircasePen::Segment<true> : &StaircasePen::Segment<false>;
    for (std::size_t i = 0; i + 1 < count; ++i)
        (this->*segment)(points[i], points[i + 1], smooth[i + 1]);
    if (closed)
        (this->*segment)(points[count - 1], points[0], false);
    // A closed figure ends on its first pixel, which is already drawn.
    if (havePending_ && !(closed && pending_ == first && drewAny_))
        Accept(pending_);
    havePending_ = false;
}

template<bool kInside>
void StaircasePen::Segment(DevicePoint from, DevicePoint to, bool smoothEnd)
{
    bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
    double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
    double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
    double slope = m1 == m0 ? 0.0 : (n1 - n0) / (m1 - m0);
    // Minor coordinates well inside int32's range are stepped in fixed point; others are clamped.
    bool minorFits = kInside || (std::fabs(n0) < kQuickRange && std::fabs(n1) < kQuickRange);

    // The whole major coordinates the segment spans, in the order it runs, and the part of
    // them near the buffer.
    double step = m1 >= m0 ? 1.0 : -1.0;
    double first = step > 0 ? FastCeil(m0) : FastFloor(m0);
    double last = step > 0 ? FastFloor(m1) : FastCeil(m1);
    double visibleFirst = first, visibleLast = last;
    if (!kInside) {
        double extent = xMajor ? buffer_.width : buffer_.height;
        double windowLow = -double(kWalkMargin), windowHigh = extent - 1.0 + double(kWalkMargin);
        visibleFirst = step > 0 ? std::max(first, windowLow) : std::min(first, windowHigh);
        visibleLast = step > 0 ? std::min(last, windowHigh) : std::max(last, windowLow);
    }

    if ((last - first) * step < 0) {
        // No whole major coordinate in between: only the end's pixel.
    } else if ((visibleLast - visibleFirst) * step < 0) {
        // A sample exactly on an end point repeats that vertex's pixel; only counted ones matter.
        Skip(std::fabs(last - first) + 1.0 - double(first == m0) - double(last == m1));
    } else {
        if (!kInside)
            Skip(std::fabs(visibleFirst - first) - double(first == m0 && visibleFirst != first));
        auto major = std::int32_t(visibleFirst);
        auto end = std::int32_t(visibleLast);
        auto majorStep = std::int32_t(step);
        if (minorFits) {
            // The rounded minor coordinate, n0 + 0.5 + (major - m0) * slope, stepped in 32.32
            // fixed point: one addition per pixel.
            constexpr double kOne = 4294967296.0;
            double start = (n0 + 0.5 + (double(major) - m0) * slope) * kOne;
            auto position = std::int64_t(start);
            position -= double(position) > start;  // floor, not truncation
            // Rounded up, so that the sum never falls short of the exact minor coordinate: a
            // coordinate exactly halfway between two pixels then rounds up as RoundHalfUp does,
            // whichever way the segment runs.
            // (By hand, as the start is floored above: |slope| <= 1, so the value fits.)
            const double exactIncrement = slope * step * kOne;
            auto increment = std::int64_t(exactIncrement);
            increment += double(increment) < exactIncrement;
            auto next = [&] {
                auto minor = std::int32_t(position >> 32);
                return xMajor ? Pixel {major, minor} : Pixel {minor, major};
            };
            // The first two pixels may repeat the start vertex's pixel or make a corner with it.
            bool walking = true;
            for (int walked = 0; walked < 2 && walking; ++walked) {
                Push(next(), false);
                walking = major != end;
                if (walking) {
                    major += majorStep;
                    position += increment;
                }
            }
            // From the third on every step advances the major coordinate, so none can repeat the
            // last pixel or make a corner: the pending pixel is simply accepted. Kept in locals,
            // as this is where most pixels of a long line go.
            if (walking) {
                Pixel previous = previous_, pending = pending_;
                DashCounter dash = dash_;
                const bool dashed = dash.Dashed();
                for (;;) {
                    if (dash.On())
                        Plot<kInside>(pending);
                    if (dashed)
                        dash.Step();
                    previous = pending;
                    pending = next();
                    if (major == end)
                        break;
                    major += majorStep;
                    position += increment;
                }
                dash_ = dash;
                previous_ = previous;
                pending_ = lastPushed_ = pending;
                pendingKept_ = false;
                drewAny_ = true;
            }
        } else {
            for (;; major += majorStep) {
                std::int32_t minor = ToPixel(n0 + (double(major) - m0) * slope);
                Push(xMajor ? Pixel {major, minor} : Pixel {minor, major}, false);
                if (major == end)
                    break;
            }
        }
        if (!kInside)
            Skip(std::fabs(last - visibleLast) - double(last == m1 && visibleLast != last));
    }
    FinishSegment(to, smoothEnd);
}

void StaircasePen::FinishSegment(DevicePoint to, bool smoothEnd) { Push({ToPixel(to.x), ToPixel(to.y)}, !smoothEnd); }

}  // namespace gdiplus_engine
