/*
 * Strokes a path into the graphics buffer through Cairo, once the band is known to stay within
 * coordinates Cairo can hold. That check runs before the target is bound, so a refused path draws
 * nothing. AddPath then feeds Cairo either raw points under the world matrix or points already
 * mapped to the device, and this choice decides whether the pen width is transformed too.
 */
#include "wide_stroke.h"

#include "dash_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gdiplus_engine {

namespace {

constexpr double kMiterLimit = 10.0;

bool BandFitsCairo(const GpGraphics& graphics, const PathData& path, double deviceWidth)
{
    // The margin covers mitre tips, which stick out past the points: a width of 20 leaves 1048576
    // - 200 = 1048376.
    double reach = kCairoSafeCoordinate - deviceWidth * kMiterLimit;
    for (const PathPoint& p : path.Points()) {
        DevicePoint d = graphics.world.Apply(p.x, p.y);
        // Written as a negated "less than" so that a NaN coordinate is refused too.
        if (!(std::fabs(d.x) < reach && std::fabs(d.y) < reach))
            return false;
    }
    return true;
}

// Adds the path to cr, each point mapped by map.
template<class Map>
void AddPath(cairo_t* cr, const PathData& path, Map map)
{
    const std::vector<PathPoint>& points = path.Points();
    const std::vector<std::uint8_t>& types = path.Types();
    // Starts true so that the first point opens a figure whatever its type.
    bool closed = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint8_t kind = types[i] & PathPointTypePathTypeMask;
        DevicePoint p = map(points[i]);
        if (kind == PathPointTypeStart || closed) {
            cairo_move_to(cr, p.x, p.y);
        } else if (kind == PathPointTypeBezier && i + 2 < points.size()) {
            DevicePoint q = map(points[i + 1]), r = map(points[i + 2]);
            cairo_curve_to(cr, p.x, p.y, q.x, q.y, r.x, r.y);
            // Moves to the segment's end point, whose type byte holds the close flag read below.
            i += 2;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
        closed = (types[i] & PathPointTypeCloseSubpath) != 0;
        if (closed)
            cairo_close_path(cr);
    }
}

}  // namespace

Status StrokeWide(EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path)
{
    bool worldUnits = pen.unit == UnitWorld;
    double deviceWidth = worldUnits ? pen.width * graphics.world.MaxStretch() : pen.width;
    if (!graphics.world.IsInvertible() || !std::isfinite(deviceWidth) || !BandFitsCairo(graphics, path, deviceWidth))
        return ValueOverflow;
    cairo_t* cr = engine.target.Bind(graphics.buffer);
    if (!cr)
        return GenericError;

    // Pixel centres on integer coordinates: Cairo's pixel (0, 0) is centred on (0.5, 0.5).
    const Affine& w = graphics.world;
    if (worldUnits) {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, w.m11, w.m12, w.m21, w.m22, double(w.dx) + 0.5, double(w.dy) + 0.5);
        cairo_set_matrix(cr, &matrix);
        AddPath(cr, path, [](PathPoint p) { return DevicePoint {p.x, p.y}; });
    } else {
        cairo_translate(cr, 0.5, 0.5);
        AddPath(cr, path, [&w](PathPoint p) { return w.Apply(p.x, p.y); });
    }

    std::span<const double> runs = DashRuns(pen.dashStyle);
    std::array<double, 6> dashes {};
    // Cairo takes dash lengths in user units, not pen widths: a run of 3 at width 4 becomes 12.
    // There is room for six runs.
    for (std::size_t i = 0; i < runs.size(); ++i)
        dashes[i] = runs[i] * pen.width;
    cairo_set_dash(cr, dashes.data(), int(runs.size()), 0.0);
    cairo_set_line_width(cr, pen.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, kMiterLimit);
    auto channel = [&pen](int shift) { return ((pen.color >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
    cairo_stroke(cr);
    // Stroking clears the path but keeps the dash setting.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_surface_flush(cairo_get_target(cr));
    // Cairo errors stick to the context, so one check covers the calls above.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        engine.target.Reset();
        return GenericError;
    }
    return Ok;
}

}  // namespace gdiplus_engine
