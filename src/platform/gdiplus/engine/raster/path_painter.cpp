#include "path_painter.h"

#include "cairo/wide_stroke.h"
#include "drawn_bounds.h"
#include "geometry/dash_pattern.h"
#include "hatch_paint.h"
#include "hatch_parity_rows.h"
#include "pixel_color.h"
#include "staircase_pen.h"

namespace gdiplus_engine {

namespace {

// Curves are flattened exactly within the buffer and this far around it; beyond, only as far
// as the fill inside and the pixels walked by the one-pixel pen need.
constexpr double kGuardMargin = 4.0;

// A little over one pixel is still one pixel: a rotation's stretch comes out as 1 + epsilon.
constexpr double kOnePixel = 1.0 + 1e-6;

DeviceBox GuardBox(const GdiPixelBuffer& buffer)
{
    return {-kGuardMargin, -kGuardMargin, buffer.width - 1 + kGuardMargin, buffer.height - 1 + kGuardMargin};
}

bool IsEmpty(const GdiPixelBuffer& buffer) { return buffer.width == 0 || buffer.height == 0; }

}  // namespace

Status FillPathOnDevice(
    EngineState& engine, const GpGraphics& graphics, const GpBrush& brush, const PathData& path, FillMode fillMode)
{
    const GdiPixelBuffer& buffer = graphics.buffer;
    if (IsEmpty(buffer) || path.Count() == 0)
        return Ok;
    Affine toDevice;
    if (!graphics.ToDevice(&toDevice))
        return ValueOverflow;
    NoteDrawn(graphics, path, toDevice, 0.0);
    FlattenPath(path, toDevice, GuardBox(buffer), engine.flat);
    const HatchTileView tile = ScaledHatch(brush.colors, graphics.scale, engine.scaledHatch);
    if (fillMode == FillModeAlternate && HatchParityRows::CanPaint(tile)) {
        HatchParityRows rows(buffer, tile);
        engine.scanConverter.FillEvenOdd(engine.flat, buffer.width, buffer.height, rows);
        return Ok;
    }
    FillRule rule = fillMode == FillModeAlternate ? FillRule::EvenOdd : FillRule::NonZero;
    engine.scanConverter.Fill(engine.flat, rule, buffer.width, buffer.height, engine.spans);
    PaintSpans(buffer, engine.spans, tile);
    return Ok;
}

Status DrawPathOnDevice(EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path)
{
    const GdiPixelBuffer& buffer = graphics.buffer;
    if (IsEmpty(buffer) || path.Count() == 0)
        return Ok;
    Affine toDevice;
    if (!graphics.ToDevice(&toDevice))
        return ValueOverflow;
    // Widths in logical pixels: a pen of one logical pixel or less is the one-pixel pen, drawn
    // as a staircase at scale 1 and as that staircase's picture at the display's resolution
    // above it (see StrokeScaledHairline).
    const double logicalWidth = pen.unit == UnitWorld ? pen.width * graphics.world.MaxStretch() : pen.width;
    if (logicalWidth > kOnePixel)
        return StrokeWide(engine, graphics, pen, path, toDevice);
    if (graphics.scale > kOnePixel)
        return StrokeScaledHairline(engine, graphics, pen, path, toDevice);

    NoteDrawn(graphics, path, toDevice, 0.0);
    FlattenPath(path, toDevice, GuardBox(buffer), engine.flat);
    StaircasePen staircase(buffer, Premultiply(pen.color), DashRuns(pen.dashStyle));
    for (const FlatFigure& figure : engine.flat.figures)
        staircase.DrawFigure(&engine.flat.points[figure.first],
            engine.flat.smooth.begin() + std::ptrdiff_t(figure.first), figure.count, figure.closed);
    return Ok;
}

}  // namespace gdiplus_engine
