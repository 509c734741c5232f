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

void StaircasePen::DrawFigure(const DevicePoint* points, std::size_t count, bool closed)
{
    index_ = 0;
    havePrevious_ = havePending_ = havePushed_ = false;
    if (count < 2)
        return;
    Pixel first {ToPixel(points[0].x), ToPixel(points[0].y)};
    for (std::size_t i = 0; i + 1 < count; ++i)
        Segment(points[i], points[i + 1], i > 0);
    if (closed)
        Segment(points[count - 1], points[0], true);
    // A closed figure ends on its first pixel, which is already drawn.
    if (havePending_ && !(closed && pending_ == first && index_ > 0))
        Accept(pending_);
    havePending_ = false;
}

void StaircasePen::Segment(DevicePoint from, DevicePoint to, bool continuation)
{
    Pixel start {ToPixel(from.x), ToPixel(from.y)};
    Pixel end {ToPixel(to.x), ToPixel(to.y)};
    bool xMajor = std::fabs(to.x - from.x) >= std::fabs(to.y - from.y);
    double m0 = xMajor ? from.x : from.y, m1 = xMajor ? to.x : to.y;
    double n0 = xMajor ? from.y : from.x, n1 = xMajor ? to.y : to.x;
    double majorStart = Round(m0), majorEnd = Round(m1);
    double extent = xMajor ? buffer_.width : buffer_.height;

    // Pixel k lies at major coordinate majorStart + k * step; the first and last are the
    // rounded end points themselves, so consecutive segments meet on the same pixel.
    double step = majorEnd > majorStart ? 1.0 : majorEnd < majorStart ? -1.0 : 0.0;
    double count = step != 0.0 ? std::fabs(majorEnd - majorStart) + 1.0 : (start == end ? 1.0 : 2.0);
    double firstK = continuation ? 1.0 : 0.0;  // a continuation's first pixel ended the last segment
    if (count <= firstK)
        return;

    // The k range whose major coordinate lies near the buffer.
    double low = -double(kWalkMargin), high = extent - 1.0 + double(kWalkMargin);
    double visibleFirst = firstK, visibleLast = count - 1.0;
    if (step == 0.0) {
        if (majorStart < low || majorStart > high)
            visibleFirst = count;
    } else {
        double kLow = (low - majorStart) * step, kHigh = (high - majorStart) * step;
        visibleFirst = std::max(visibleFirst, std::ceil(std::min(kLow, kHigh)));
        visibleLast = std::min(visibleLast, std::floor(std::max(kLow, kHigh)));
    }
    if (visibleFirst > visibleLast) {
        Skip(count - firstK);
        return;
    }
    Skip(visibleFirst - firstK);
    for (double k = visibleFirst; k <= visibleLast; ++k) {
        if (k == 0.0) {
            Push(start);
        } else if (k == count - 1.0) {
            Push(end);
        } else {
            double major = majorStart + k * step;
            double t = std::clamp((major - m0) / (m1 - m0), 0.0, 1.0);
            std::int64_t minor = ToPixel(n0 + t * (n1 - n0));
            std::int64_t majorPixel = std::int64_t(major);
            Push(xMajor ? Pixel {majorPixel, minor} : Pixel {minor, majorPixel});
        }
    }
    Skip(count - 1.0 - visibleLast);
}

void StaircasePen::Push(Pixel pixel)
{
    if (havePushed_ && pixel == lastPushed_)
        return;
    lastPushed_ = pixel;
    havePushed_ = true;
    if (havePending_) {
        bool corner = havePrevious_ && IsDiagonalNeighbour(pixel.x - previous_.x, pixel.y - previous_.y)
            && IsSideNeighbour(pending_.x - previous_.x, pending_.y - previous_.y)
            && IsSideNeighbour(pixel.x - pending_.x, pixel.y - pending_.y);
        if (!corner)
            Accept(pending_);
    }
    pending_ = pixel;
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
