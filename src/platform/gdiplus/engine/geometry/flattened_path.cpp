#include "flattened_path.h"

#include "fast_rounding.h"

#include "gdiplus_flat.h"

#include <algorithm>
#include <cmath>

namespace gdiplus_engine {

namespace {

// Splitting in halves stops here; what is left is flattened uniformly or by its chord.
constexpr int kMaxSplitDepth = 48;
// A piece that needs more uniform steps than this is split in halves first, so that only the
// pieces near the guard box get the fine steps.
constexpr int kMaxUniformSteps = 64;

struct Cubic {
    DevicePoint p0, p1, p2, p3;
};

bool HullOutside(const Cubic& c, const DeviceBox& guard)
{
    double minX = std::min({c.p0.x, c.p1.x, c.p2.x, c.p3.x});
    double maxX = std::max({c.p0.x, c.p1.x, c.p2.x, c.p3.x});
    double minY = std::min({c.p0.y, c.p1.y, c.p2.y, c.p3.y});
    double maxY = std::max({c.p0.y, c.p1.y, c.p2.y, c.p3.y});
    return maxX < guard.left || minX > guard.right || maxY < guard.top || minY > guard.bottom;
}

DevicePoint Mid(DevicePoint a, DevicePoint b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

DevicePoint PointAt(const Cubic& c, double t)
{
    double u = 1.0 - t;
    double b0 = u * u * u, b1 = 3.0 * u * u * t, b2 = 3.0 * u * t * t, b3 = t * t * t;
    return {
        b0 * c.p0.x + b1 * c.p1.x + b2 * c.p2.x + b3 * c.p3.x, b0 * c.p0.y + b1 * c.p1.y + b2 * c.p2.y + b3 * c.p3.y};
}

// Uniform steps needed for the chords to stay within the tolerance: a chord over a parameter
// interval h deviates at most h^2/8 * max|B''|, and |B''| <= 6 max|p(i) - 2p(i+1) + p(i+2)|.
double StepsNeeded(const Cubic& c)
{
    double ax = c.p0.x - 2.0 * c.p1.x + c.p2.x, ay = c.p0.y - 2.0 * c.p1.y + c.p2.y;
    double bx = c.p1.x - 2.0 * c.p2.x + c.p3.x, by = c.p1.y - 2.0 * c.p2.y + c.p3.y;
    // Lengths as square roots of sums of squares (the coordinates are floats, whose squares a
    // double holds): std::hypot is a library call the paint need not make.
    double bend = std::sqrt(std::max(ax * ax + ay * ay, bx * bx + by * by));
    return FastCeil(std::sqrt(0.75 * bend / kFlatteningTolerance));
}

// Adds the points after p0; all but the end point p3 are smooth.
void FlattenCubic(const Cubic& c, const DeviceBox& guard, int depth, FlatPath& out)
{
    if (HullOutside(c, guard)) {
        out.Add(c.p3, depth > 0);
        return;
    }
    double steps = StepsNeeded(c);
    if (!(steps <= kMaxUniformSteps) && depth < kMaxSplitDepth) {
        // de Casteljau at t = 1/2.
        DevicePoint a = Mid(c.p0, c.p1), b = Mid(c.p1, c.p2), d = Mid(c.p2, c.p3);
        DevicePoint ab = Mid(a, b), bd = Mid(b, d);
        DevicePoint m = Mid(ab, bd);
        FlattenCubic({c.p0, a, ab, m}, guard, depth + 1, out);
        FlattenCubic({m, bd, d, c.p3}, guard, depth + 1, out);
        if (depth == 0)
            out.smooth.back() = false;
        return;
    }
    int n = int(std::clamp(steps, 1.0, double(kMaxUniformSteps)));
    for (int i = 1; i < n; ++i)
        out.Add(PointAt(c, double(i) / n), true);
    out.Add(c.p3, depth > 0);
}

}  // namespace

void FlattenPath(const PathData& path, const Affine& toDevice, const DeviceBox& guard, FlatPath& out)
{
    const FlatSource source {path.Revision(), toDevice, guard};
    if (out.sourceKnown && out.source == source)
        return;
    out.Clear();
    const std::vector<PathPoint>& points = path.Points();
    const std::vector<std::uint8_t>& types = path.Types();
    std::size_t count = points.size();
    auto device = [&](std::size_t i) { return toDevice.Apply(points[i].x, points[i].y); };

    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t kind = types[i] & PathPointTypePathTypeMask;
        // A point after a closed figure begins a new one even without a Start type.
        if (kind == PathPointTypeStart || out.figures.empty() || out.figures.back().closed) {
            out.figures.push_back({out.points.size(), 0, false});
            out.Add(device(i), false);
        } else if (kind == PathPointTypeBezier && i + 2 < count
            && (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeBezier
            && (types[i + 2] & PathPointTypePathTypeMask) == PathPointTypeBezier) {
            Cubic cubic {out.points.back(), device(i), device(i + 1), device(i + 2)};
            FlattenCubic(cubic, guard, 0, out);
            i += 2;
        } else {
            // Lines, and any Bezier run cut short, which is drawn as lines.
            out.Add(device(i), false);
        }
        FlatFigure& figure = out.figures.back();
        figure.count = out.points.size() - figure.first;
        if (types[i] & PathPointTypeCloseSubpath)
            figure.closed = true;
    }
    out.source = source;
    out.sourceKnown = true;
}

}  // namespace gdiplus_engine
