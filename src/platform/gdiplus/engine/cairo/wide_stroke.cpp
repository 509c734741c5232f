#include "wide_stroke.h"

#include "geometry/dash_pattern.h"
#include "raster/drawn_bounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gdiplus_engine {

namespace {

constexpr double kMiterLimit = 10.0;

// Cairo strokes a band that follows the transform in user space and maps it through the
// transform's inverse. Where the transform squashes some direction to almost nothing, that
// inverse is too coarse to compute with: measured on Cairo 1.16, a transform whose larger stretch
// is 10^18 times its smaller one makes a dashed rectangle take seconds and fail for want of
// memory, and a long dashed line run for minutes. Such a band is refused, as one beyond Cairo's
// coordinates is; up to 2^40 the same strokes take well under a second.
constexpr double kCairoWorstStretchRatio = 1099511627776.0;  // 2^40

bool CairoCanInvert(const Affine& toDevice)
{
    return toDevice.IsInvertible() && toDevice.MaxStretch() <= kCairoWorstStretchRatio * toDevice.MinStretch();
}

bool BandFitsCairo(const PathData& path, const Affine& toDevice, double deviceWidth)
{
    double reach = kCairoSafeCoordinate - deviceWidth * kMiterLimit;
    for (const PathPoint& p : path.Points()) {
        DevicePoint d = toDevice.Apply(p.x, p.y);
        if (!(std::fabs(d.x) < reach && std::fabs(d.y) < reach))
            return false;
    }
    return true;
}

// Adds the path to cr, each point mapped by map.
template<class Map>
void AddPath(const CairoLibrary& cairo, cairo_t* cr, const PathData& path, Map map)
{
    const std::vector<PathPoint>& points = path.Points();
    const std::vector<std::uint8_t>& types = path.Types();
    bool closed = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint8_t kind = types[i] & PathPointTypePathTypeMask;
        DevicePoint p = map(points[i]);
        if (kind == PathPointTypeStart || closed) {
            cairo.cairo_move_to(cr, p.x, p.y);
        } else if (kind == PathPointTypeBezier && i + 2 < points.size()) {
            DevicePoint q = map(points[i + 1]), r = map(points[i + 2]);
            cairo.cairo_curve_to(cr, p.x, p.y, q.x, q.y, r.x, r.y);
            i += 2;
        } else {
            cairo.cairo_line_to(cr, p.x, p.y);
        }
        closed = (types[i] & PathPointTypeCloseSubpath) != 0;
        if (closed)
            cairo.cairo_close_path(cr);
    }
}

// How one band is stroked. In Cairo's user space: world units when the path is given to Cairo
// with the world-to-device transform, device pixels when its points are mapped beforehand.
struct Band {
    bool cairoMaps;  // Cairo maps the points (the band follows the transform) or they come mapped
    double width;
    double deviceWidth;  // the widest the band gets on the device
    cairo_line_cap_t cap;
    std::array<double, 6> dashes;  // on, off, ... in user units
    int dashCount;
};

Status Stroke(EngineState& engine, const GpGraphics& graphics, const PathData& path, const Affine& toDevice,
    const Band& band, ARGB color)
{
    if (!toDevice.IsInvertible() || (band.cairoMaps && !CairoCanInvert(toDevice)) || !std::isfinite(band.deviceWidth)
        || !BandFitsCairo(path, toDevice, band.deviceWidth))
        return ValueOverflow;
    cairo_t* cr = engine.target.Bind(graphics.buffer);
    const CairoLibrary* cairo = LoadedCairo();
    if (!cr || !cairo)
        return GenericError;
    // Half the band on each side of the path, and at a join the miter, up to the limit's
    // multiple of that (a square cap's corner reaches less far).
    NoteDrawn(graphics, path, toDevice, band.deviceWidth / 2 * kMiterLimit);

    // Pixel centres on integer coordinates: Cairo's pixel (0, 0) is centred on (0.5, 0.5).
    const Affine& w = toDevice;
    if (band.cairoMaps) {
        cairo_matrix_t matrix;
        cairo->cairo_matrix_init(&matrix, w.m11, w.m12, w.m21, w.m22, double(w.dx) + 0.5, double(w.dy) + 0.5);
        cairo->cairo_set_matrix(cr, &matrix);
        AddPath(*cairo, cr, path, [](PathPoint p) { return DevicePoint {p.x, p.y}; });
    } else {
        cairo->cairo_translate(cr, 0.5, 0.5);
        AddPath(*cairo, cr, path, [&w](PathPoint p) { return w.Apply(p.x, p.y); });
    }

    cairo->cairo_set_dash(cr, band.dashes.data(), band.dashCount, 0.0);
    cairo->cairo_set_line_width(cr, band.width);
    cairo->cairo_set_line_cap(cr, band.cap);
    cairo->cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo->cairo_set_miter_limit(cr, kMiterLimit);
    auto channel = [color](int shift) { return ((color >> shift) & 0xFF) / 255.0; };
    cairo->cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), channel(24));
    cairo->cairo_stroke(cr);
    cairo->cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo->cairo_surface_flush(cairo->cairo_get_target(cr));
    if (cairo->cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        engine.target.Reset();
        return GenericError;
    }
    return Ok;
}

}  // namespace

Status StrokeWide(
    EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path, const Affine& toDevice)
{
    Band band {};
    band.cairoMaps = pen.unit == UnitWorld;
    band.width = band.cairoMaps ? pen.width : pen.width * graphics.scale;
    band.deviceWidth = band.cairoMaps ? pen.width * toDevice.MaxStretch() : band.width;
    band.cap = CAIRO_LINE_CAP_BUTT;
    std::span<const double> runs = DashRuns(pen.dashStyle);
    for (std::size_t i = 0; i < runs.size(); ++i)
        band.dashes[i] = runs[i] * band.width;
    band.dashCount = int(runs.size());
    return Stroke(engine, graphics, path, toDevice, band, pen.color);
}

Status StrokeScaledHairline(
    EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path, const Affine& toDevice)
{
    Band band {};
    band.cairoMaps = false;
    band.width = graphics.scale;
    band.deviceWidth = band.width;
    band.cap = CAIRO_LINE_CAP_SQUARE;
    std::span<const double> runs = DashRuns(pen.dashStyle);
    for (std::size_t i = 0; i < runs.size(); ++i)
        band.dashes[i] = (i % 2 == 0 ? runs[i] - 1 : runs[i] + 1) * band.width;
    band.dashCount = int(runs.size());
    return Stroke(engine, graphics, path, toDevice, band, pen.color);
}

}  // namespace gdiplus_engine
