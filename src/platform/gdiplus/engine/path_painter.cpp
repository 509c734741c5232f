#include "path_painter.h"

#include "dash_pattern.h"
#include "pixel_color.h"
#include "staircase_pen.h"
#include "wide_stroke.h"

namespace gdiplus_engine {

namespace {

// Curves are flattened exactly within the buffer and this far around it; beyond, only as far
// as the fill inside and the pixels walked by the one-pixel pen need.
constexpr double kGuardMargin = 4.0;

DeviceBox GuardBox(const GdiPixelBuffer& buffer)
{
    return {-kGuardMargin, -kGuardMargin, buffer.width - 1 + kGuardMargin, buffer.height - 1 + kGuardMargin};
}

bool IsEmpty(const GdiPixelBuffer& buffer) { return buffer.width == 0 || buffer.height == 0; }

}  // namespace

Status FillPathOnDevice(EngineState& engine, const GpGraphics& graphics, const GpBrush& brush, const PathData& path,
    FillMode fillMode)
{
    const GdiPixelBuffer& buffer = graphics.buffer;
    if (IsEmpty(buffer) || path.Count() == 0)
        return Ok;
    FlattenPath(path, graphics.world, GuardBox(buffer), engine.flat);
    FillRule rule = fillMode == FillModeAlternate ? FillRule::EvenOdd : FillRule::NonZero;
    engine.scanConverter.Fill(engine.flat, rule, buffer.width, buffer.height, engine.spans);
    if (engine.spans.empty())
        return Ok;

    cairo_t* cr = engine.target.Bind(buffer);
    if (!cr)
        return GenericError;
    // The spans are whole pixels, so Cairo only composites: it decides no coverage of its own.
    for (const Span& span : engine.spans)
        cairo_rectangle(cr, span.x0, span.y, span.x1 - span.x0, 1);
    cairo_set_source(cr, engine.hatches.Pattern(brush.style, brush.foreground, brush.background));
    cairo_fill(cr);
    cairo_surface_flush(cairo_get_target(cr));
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        engine.target.Reset();
        return GenericError;
    }
    return Ok;
}

Status DrawPathOnDevice(EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path)
{
    const GdiPixelBuffer& buffer = graphics.buffer;
    if (IsEmpty(buffer) || path.Count() == 0)
        return Ok;
    double deviceWidth = pen.unit == UnitWorld ? pen.width * graphics.world.MaxStretch() : pen.width;
    if (deviceWidth > 1.0)
        return StrokeWide(engine, graphics, pen, path);

    FlattenPath(path, graphics.world, GuardBox(buffer), engine.flat);
    StaircasePen staircase(buffer, Premultiply(pen.color), DashRuns(pen.dashStyle));
    for (const FlatFigure& figure : engine.flat.figures)
        staircase.DrawFigure(&engine.flat.points[figure.first], engine.flat.smooth.begin() + std::ptrdiff_t(figure.first),
            figure.count, figure.closed);
    return Ok;
}

}  // namespace gdiplus_engine
