// Graphics objects: creation over a device context, the world transform, filling and drawing.

#include "argument_checks.h"
#include "flat_call.h"
#include "geometry/finite.h"
#include "handles.h"
#include "raster/path_painter.h"

using namespace gdiplus_engine;

// The buffer and the display scale are read once, here, and kept in the object, while the world
// transform starts as the identity.
GpStatus WINGDIPAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics)
{
    ClearOutput(graphics);
    return FlatCall([&](EngineState&) {
        if (!graphics)
            return InvalidParameter;
        // GDI+ reports a null device context as OutOfMemory, unlike other bad arguments.
        if (!hdc)
            return OutOfMemory;
        GdiPixelBuffer buffer {};
        if (!GetDCDrawingBuffer(hdc, &buffer))
            return InvalidParameter;
        *graphics = new GpGraphics {hdc, buffer, Affine {}, float(GetDCScale(hdc))};
        return Ok;
    });
}

// The device context belongs to the caller and is not released with the graphics.
GpStatus WINGDIPAPI GdipDeleteGraphics(GpGraphics* graphics) { return FlatDelete(graphics); }

GpStatus WINGDIPAPI GdipTranslateWorldTransform(GpGraphics* graphics, REAL dx, REAL dy, GpMatrixOrder order)
{
    return FlatCall([&](EngineState&) {
        if (!graphics || !AllFinite(dx, dy) || !IsKnown(order))
            return InvalidParameter;
        // Prepending moves points before the existing transform, appending after it. With a world
        // that scales by 2, a translation of (10, 0) puts the origin at x = 20 when prepended (10
        // * 2) and at x = 10 when appended.
        Affine translation {1, 0, 0, 1, dx, dy};
        bool composed = order == MatrixOrderPrepend ? Compose(translation, graphics->world, &graphics->world)
                                                    : Compose(graphics->world, translation, &graphics->world);
        // On overflow Compose has written nothing, so the previous world transform stays in force.
        return composed ? Ok : ValueOverflow;
    });
}

GpStatus WINGDIPAPI GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix)
{
    return FlatCall([&](EngineState&) {
        // A matrix with determinant zero, such as one with m11 and m12 both 0, would collapse the
        // plane and is refused here, although GdipCreateMatrix2 accepts it.
        if (!graphics || !matrix || !matrix->elements.IsInvertible())
            return InvalidParameter;
        graphics->world = matrix->elements;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetWorldTransform(GpGraphics* graphics, GpMatrix* matrix)
{
    return FlatCall([&](EngineState&) {
        if (!graphics || !matrix)
            return InvalidParameter;
        // The elements are copied, so later changes to the matrix do not reach the graphics.
        matrix->elements = graphics->world;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipResetWorldTransform(GpGraphics* graphics)
{
    return FlatCall([&](EngineState&) {
        if (!graphics)
            return InvalidParameter;
        graphics->world = Affine {};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path)
{
    return FlatCall([&](EngineState& engine) {
        if (!graphics || !brush || !path)
            return InvalidParameter;
        // The fill mode is the path's own at the time of the call, so GdipSetPathFillMode affects
        // later fills only.
        return FillPathOnDevice(engine, *graphics, *brush, path->data, path->fillMode);
    });
}

GpStatus WINGDIPAPI GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path)
{
    return FlatCall([&](EngineState& engine) {
        if (!graphics || !pen || !path)
            return InvalidParameter;
        return DrawPathOnDevice(engine, *graphics, *pen, path->data);
    });
}

GpStatus WINGDIPAPI GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    return FlatCall([&](EngineState& engine) {
        if (!graphics || !pen || !AllFinite(x1, y1, x2, y2))
            return InvalidParameter;
        // The line is built in the engine's shared working path, which still holds the previous
        // line until cleared. DrawPathOnDevice receives both the engine and this path, so it must
        // not reuse engine.line while drawing.
        engine.line.Clear();
        engine.line.AddLine(x1, y1, x2, y2);
        return DrawPathOnDevice(engine, *graphics, *pen, engine.line);
    });
}

GpStatus WINGDIPAPI GdipDrawLineI(GpGraphics* graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2)
{
    // A float holds integers exactly only up to 16777216; 16777217 would be drawn at 16777216.
    return GdipDrawLine(graphics, pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}
