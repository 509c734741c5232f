// Pens and hatch brushes.

#include "flat_api_calls_p.h"
#include "hostile_values.h"

namespace flat_api_fuzz {

namespace {

void CreatePen1(Program& p)
{
    CreateInto(
        p, p.pens, "GdipCreatePen1",
        [&](GpPen** out) {
            // The draws run in the order color, width, unit. Swapping them would make saved inputs
            // build different pens.
            ARGB color = HostileColor(p.input);
            REAL width = HostileReal(p.input);
            auto unit = Unit(HostileEnumValue(p.input));
            return GdipCreatePen1(color, width, unit, out);
        },
        GdipDeletePen);
}

void DeletePen(Program& p) { DeleteFrom(p, p.pens, "GdipDeletePen", GdipDeletePen); }

void SetPenColor(Program& p)
{
    GpPen* pen = p.pens.Pick(p.input);
    ARGB color = HostileColor(p.input);
    // Check is given the pen alone as its condition, so no color is singled out as a reason to
    // fail.
    p.Check(GdipSetPenColor(pen, color), "GdipSetPenColor", pen);
}

void SetPenWidth(Program& p)
{
    GpPen* pen = p.pens.Pick(p.input);
    // The width goes to the pen as drawn; nothing here narrows it to positive or finite values
    // first.
    REAL width = HostileReal(p.input);
    p.Check(GdipSetPenWidth(pen, width), "GdipSetPenWidth", pen);
}

void SetPenDashStyle(Program& p)
{
    GpPen* pen = p.pens.Pick(p.input);
    // The cast keeps numbers that name no dash style, so the setter meets those as well.
    auto style = DashStyle(HostileEnumValue(p.input));
    p.Check(GdipSetPenDashStyle(pen, style), "GdipSetPenDashStyle", pen);
}

// One of the pen's read-backs.
void ReadPen(Program& p)
{
    // The pen is picked before the property, so whichever read-back follows, the same input bytes
    // choose the pen.
    GpPen* pen = p.pens.Pick(p.input);
    switch (p.input.Below(4)) {
    case 0:
        // CheckRead supplies the out pointer and the lambda only passes it on. Its template
        // argument must match the type the getter writes.
        CheckRead<ARGB>(p, pen, "GdipGetPenColor", [&](ARGB* out) { return GdipGetPenColor(pen, out); });
        break;
    case 1:
        CheckRead<REAL>(p, pen, "GdipGetPenWidth", [&](REAL* out) { return GdipGetPenWidth(pen, out); });
        break;
    case 2:
        CheckRead<Unit>(p, pen, "GdipGetPenUnit", [&](Unit* out) { return GdipGetPenUnit(pen, out); });
        break;
    // Takes the remaining value, 3. A further read-back needs both a new case and a higher bound
    // in the switch.
    default:
        CheckRead<DashStyle>(
            p, pen, "GdipGetPenDashStyle", [&](DashStyle* out) { return GdipGetPenDashStyle(pen, out); });
    }
}

void CreateHatchBrush(Program& p)
{
    CreateInto(
        p, p.brushes, "GdipCreateHatchBrush",
        [&](GpHatch** out) {
            // The style is drawn first, then the foreground, then the background; ReadHatch() can
            // read back each of the three.
            auto style = HatchStyle(HostileEnumValue(p.input));
            ARGB foreground = HostileColor(p.input);
            ARGB background = HostileColor(p.input);
            return GdipCreateHatchBrush(style, foreground, background, out);
        },
        DeleteHatch);
}

// Uses the same DeleteHatch as the creation above, because the pool holds GpHatch pointers while
// GdipDeleteBrush takes a GpBrush. The name passed along is still that of the flat function.
void DeleteBrush(Program& p) { DeleteFrom(p, p.brushes, "GdipDeleteBrush", DeleteHatch); }

void ReadHatch(Program& p)
{
    // A brush picked here may also have been used by FillPath, which takes from the same pool.
    GpHatch* hatch = p.brushes.Pick(p.input);
    switch (p.input.Below(3)) {
    case 0:
        CheckRead<HatchStyle>(
            p, hatch, "GdipGetHatchStyle", [&](HatchStyle* out) { return GdipGetHatchStyle(hatch, out); });
        break;
    case 1:
        CheckRead<ARGB>(p, hatch, "GdipGetHatchForegroundColor",
            [&](ARGB* out) { return GdipGetHatchForegroundColor(hatch, out); });
        break;
    default:
        CheckRead<ARGB>(p, hatch, "GdipGetHatchBackgroundColor",
            [&](ARGB* out) { return GdipGetHatchBackgroundColor(hatch, out); });
    }
}

// PenAndBrushCalls() exposes just these rows, so a new pen or brush call has to be entered here
// too.
constexpr NumberedCall kCalls[] = {
    {CallNumber::CreatePen1, CreatePen1},
    {CallNumber::DeletePen, DeletePen},
    {CallNumber::SetPenColor, SetPenColor},
    {CallNumber::SetPenWidth, SetPenWidth},
    {CallNumber::SetPenDashStyle, SetPenDashStyle},
    {CallNumber::ReadPen, ReadPen},
    {CallNumber::CreateHatchBrush, CreateHatchBrush},
    {CallNumber::DeleteBrush, DeleteBrush},
    {CallNumber::ReadHatch, ReadHatch},
};

}  // namespace

// Safe to keep: the table behind the span is a constant with static storage.
std::span<const NumberedCall> PenAndBrushCalls() { return kCalls; }

}  // namespace flat_api_fuzz
