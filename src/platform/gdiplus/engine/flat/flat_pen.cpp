// Pens.

#include "argument_checks.h"
#include "flat_call.h"
#include "geometry/finite.h"
#include "handles.h"

using namespace gdiplus_engine;

namespace {

// Zero is a valid width. The finiteness test is needed because positive infinity would pass the
// comparison.
bool IsValidWidth(REAL width) { return AllFinite(width) && width >= 0.0f; }

// UnitWorld and UnitPixel are drawn; the physical units would need a page resolution this
// layer does not model, and a display unit has no meaning for a pen.
Status CheckPenUnit(Unit unit)
{
    // The order of the tests decides the answer: world and pixel units pass, display and unknown
    // units are bad arguments, and what remains, such as UnitInch, is valid but unsupported.
    if (unit == UnitWorld || unit == UnitPixel)
        return Ok;
    if (unit == UnitDisplay || !IsKnown(unit))
        return InvalidParameter;
    return NotImplemented;
}

}  // namespace

// The unit is fixed at creation, so CheckPenUnit is needed only here; the setters below change
// colour, width and dash style. A new pen is solid.
GpStatus WINGDIPAPI GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen** pen)
{
    ClearOutput(pen);
    return FlatCall([&](EngineState&) {
        if (!pen || !IsValidWidth(width))
            return InvalidParameter;
        // The width has been checked by now, so a negative width in inches gives InvalidParameter
        // rather than NotImplemented.
        if (Status status = CheckPenUnit(unit); status != Ok)
            return status;
        *pen = new GpPen {color, width, unit, DashStyleSolid};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipDeletePen(GpPen* pen) { return FlatDelete(pen); }

GpStatus WINGDIPAPI GdipSetPenColor(GpPen* pen, ARGB argb)
{
    return FlatCall([&](EngineState&) {
        if (!pen)
            return InvalidParameter;
        // Any ARGB value is accepted, fully transparent ones included.
        pen->color = argb;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetPenColor(GpPen* pen, ARGB* argb)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !argb)
            return InvalidParameter;
        *argb = pen->color;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipSetPenWidth(GpPen* pen, REAL width)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !IsValidWidth(width))
            return InvalidParameter;
        // The number is stored as given and stays in the unit the pen was created with. A refused
        // width leaves the old one in place.
        pen->width = width;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetPenWidth(GpPen* pen, REAL* width)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !width)
            return InvalidParameter;
        *width = pen->width;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetPenUnit(GpPen* pen, GpUnit* unit)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !unit)
            return InvalidParameter;
        *unit = pen->unit;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipSetPenDashStyle(GpPen* pen, GpDashStyle dashStyle)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !IsKnown(dashStyle))
            return InvalidParameter;
        // Custom dashes get a status of their own, telling the caller that the style is
        // unsupported rather than wrong; the pen keeps its previous style.
        if (dashStyle == DashStyleCustom)
            return NotImplemented;
        pen->dashStyle = dashStyle;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetPenDashStyle(GpPen* pen, GpDashStyle* dashStyle)
{
    return FlatCall([&](EngineState&) {
        if (!pen || !dashStyle)
            return InvalidParameter;
        *dashStyle = pen->dashStyle;
        return Ok;
    });
}
