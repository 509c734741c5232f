// Hatch brushes.

#include "argument_checks.h"
#include "flat_call.h"
#include "handles.h"

using namespace gdiplus_engine;

// The tile colours are worked out once by MakeHatchColors and stored beside the style and both
// ARGB values. No function here changes a brush afterwards, so the four stay in step; a setter
// would have to rebuild the tile.
GpStatus WINGDIPAPI GdipCreateHatchBrush(GpHatchStyle hatchStyle, ARGB foreColor, ARGB backColor, GpHatch** brush)
{
    // Runs outside FlatCall, so the output is null even when the engine is stopped.
    ClearOutput(brush);
    return FlatCall([&](EngineState&) {
        if (!brush || !IsKnown(hatchStyle))
            return InvalidParameter;
        *brush = new GpHatch {{hatchStyle, foreColor, backColor, MakeHatchColors(hatchStyle, foreColor, backColor)}};
        return Ok;
    });
}

// GpBrush has no virtual destructor, so the object must be deleted as the type it was created
// with.
GpStatus WINGDIPAPI GdipDeleteBrush(GpBrush* brush)
{
    // Every brush was made as a GpHatch.
    return FlatDelete(brush, [](GpBrush* b) { delete static_cast<GpHatch*>(b); });
}

GpStatus WINGDIPAPI GdipGetHatchStyle(GpHatch* brush, GpHatchStyle* hatchStyle)
{
    return FlatCall([&](EngineState&) {
        if (!brush || !hatchStyle)
            return InvalidParameter;
        *hatchStyle = brush->style;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetHatchForegroundColor(GpHatch* brush, ARGB* foreColor)
{
    return FlatCall([&](EngineState&) {
        if (!brush || !foreColor)
            return InvalidParameter;
        *foreColor = brush->foreground;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetHatchBackgroundColor(GpHatch* brush, ARGB* backColor)
{
    return FlatCall([&](EngineState&) {
        if (!brush || !backColor)
            return InvalidParameter;
        *backColor = brush->background;
        return Ok;
    });
}
