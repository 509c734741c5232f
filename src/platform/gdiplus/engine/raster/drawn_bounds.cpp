#include "drawn_bounds.h"

#include <gdi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gdiplus_engine {

namespace {

// One pixel beyond the rounded box on every side.
constexpr double kRoundingMargin = 1.0;

// A device coordinate as a pixel edge, within RECT's range; the device context clips it to the
// buffer.
std::int32_t PixelEdge(double coordinate)
{
    constexpr double kFarthest = double(std::numeric_limits<std::int32_t>::max() / 2);
    return std::int32_t(std::clamp(coordinate, -kFarthest, kFarthest));
}

}  // namespace

void NoteDrawn(const GpGraphics& graphics, const PathData& path, const Affine& toDevice, double reach)
{
    const double margin = reach + kRoundingMargin;
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    bool finite = std::isfinite(margin);
    for (const PathPoint& point : path.Points()) {
        const DevicePoint device = toDevice.Apply(point.x, point.y);
        finite = finite && std::isfinite(device.x) && std::isfinite(device.y);
        left = std::min(left, device.x);
        right = std::max(right, device.x);
        top = std::min(top, device.y);
        bottom = std::max(bottom, device.y);
    }
    if (!finite) {
        NoteDCDrawn(graphics.dc, nullptr);
        return;
    }
    if (left > right)
        return;  // no points, nothing drawn
    // Pixel x covers x - 0.5 .. x + 0.5: the pixels touched lie in floor(..) .. ceil(..).
    const RECT bounds {PixelEdge(std::floor(left - margin)), PixelEdge(std::floor(top - margin)),
        PixelEdge(std::ceil(right + margin) + 1), PixelEdge(std::ceil(bottom + margin) + 1)};
    NoteDCDrawn(graphics.dc, &bounds);
}

}  // namespace gdiplus_engine
