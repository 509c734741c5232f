#include "staircase_pen.h"

#include "dash_pattern.h"
#include "pixel_color.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdiplus_engine {

namespace {

// Pixels this far outside the buffer are still walked, so that corners at the edge are
// judged the same way as inside.
constexpr std::int64_t kWalkMargin = 2;
// Far enough outside any buffer; off-screen coordinates are clamped to it so they fit.
constexpr double kFarAway = 1e9;

double Round(double value) { return std::floor(value + 0.5); }

std::int64_t ToPixel(double value) { return std::int64_t(std::clamp(Round(value), -kFarAway, kFarAway)); }

bool IsDiagonalNeighbour(std::int64_t dx, std::int64_t dy) { return std::llabs(dx) == 1 && std::llabs(dy) == 1; }
bool IsSideNeighbour(std::int64_t dx, std::int64_t dy) { return std::llabs(dx) + std::llabs(dy) == 1; }

}  // namespace

StaircasePen::StaircasePen(const GdiPixelBuffer& buffer, std::uint32_t color, std::span<const double> dashRuns)
    : buffer_(buffer)
    , color_(color)
    , dashRuns_(dashRuns)
{
}

void StaircasePen::DrawFigure(const DevicePoint* points, const std::vector<bool>::const_iterator smooth,
    std::size_t count, bool closed)
{
    index_ = 0;
    havePrevious_ = havePending_ = havePushed_ = false;
    if (count < 2)
        return;
    Pixel first {ToPixel(points[0].x), ToPixel(points[0].y)};
    Push(first, true);
    for (std::size_t i = 0; i + 1 < count; ++i)
        Segment(points[i], points[i + 1], smooth[i + 1]);
    if (closed)
        Segment(points[count - 1], points[0], false);
    // A closed figure ends on its first pixel, which is already drawn.
    if (havePending_ && !(closed && pending_ == first && index_ > 0))
        Accept(pending_);
    havePending_ = false;
}

void StaircasePen::Segment(DevicePoint from, DevicePoint to, bool smoothEnd)
{
    bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
    double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
    double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
    auto minorAt = [&](double major) { return m1 == m0 ? n0 : n0 + (major - m0) / (m1 - m0) * (n1 - n0); };

    // The whole major coordinates the segment spans, in the order it runs, and the part of
    // them near the buffer.
    double step = m1 >= m0 ? 1.0 : -1.0;
    double first = step > 0 ? std::ceil(m0) : std::floor(m0);
    double last = step > 0 ? std::floor(m1) : std::ceil(m1);
    double extent = xMajor ? buffer_.width : buffer_.height;
    double windowLow = -double(kWalkMargin), windowHigh = extent - 1.0 + double(kWalkMargin);
    double visibleFirst = step > 0 ? std::max(first, windowLow) : std::min(first, windowHigh);
    double visibleLast = step > 0 ? std::min(last, windowHigh) : std::max(last, windowLow);
    // A sample exactly on an end point repeats that vertex's pixel; only counted ones matter.
    double repeatedEnds = double(first == m0) + double(last == m1);

    if ((last - first) * step < 0) {
        // No whole major coordinate in between: only the end's pixel.
    } else if ((visibleLast - visibleFirst) * step < 0) {
        Skip(std::fabs(last - first) + 1.0 - repeatedEnds);
    } else {
        Skip(std::fabs(visibleFirst - first) - double(first == m0 && visibleFirst != first));
        std::int64_t major = std::int64_t(visibleFirst);
        std::int64_t end = std::int64_t(visibleLast);
        for (;; major += std::int64_t(step)) {
            std::int64_t minor = ToPixel(minorAt(double(major)));
            Push(xMajor ? Pixel {major, minor} : Pixel {minor, major}, false);
            if (major == end)
                break;
        }
        Skip(std::fabs(last - visibleLast) - double(last == m1 && visibleLast != last));
    }
    Push({ToPixel(to.x), ToPixel(to.y)}, !smoothEnd);
}

void StaircasePen::Push(Pixel pixel, bool kept)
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

void StaircasePen::Skip(double pixels)
{
    if (pixels <= 0)
        return;
    if (havePending_)
        Accept(pending_);
    havePending_ = havePrevious_ = havePushed_ = false;
    index_ += pixels;
}

void StaircasePen::Accept(Pixel pixel)
{
    if (DashCovers(dashRuns_, index_))
        Plot(pixel);
    index_ += 1;
    previous_ = pixel;
    havePrevious_ = true;
}

void StaircasePen::Plot(Pixel pixel)
{
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= buffer_.width || pixel.y >= buffer_.height)
        return;
    auto* row = reinterpret_cast<std::uint32_t*>(buffer_.bits + std::size_t(pixel.y) * std::size_t(buffer_.stride));
    std::uint32_t& target = row[pixel.x];
    target = BlendOver(color_, target);
}

}  // namespace gdiplus_engine
