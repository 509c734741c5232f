// String formats.

#include "argument_checks.h"
#include "flat_call.h"
#include "handles.h"

using namespace gdiplus_engine;

namespace {

// Flags that ask for what the layout does anyway: it never wraps, clips, falls back to another
// font or fits a black box, and it breaks lines at line feeds only.
constexpr INT kFlagsHonoured = StringFormatFlagsNoFitBlackBox | StringFormatFlagsDisplayFormatControl
    | StringFormatFlagsNoFontFallback | StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoWrap
    | StringFormatFlagsLineLimit | StringFormatFlagsNoClip;
// Valid requests that would change the layout. They are kept apart from unknown bits so that
// creation can answer NotImplemented for these and InvalidParameter for the rest.
constexpr INT kFlagsNotImplemented = StringFormatFlagsDirectionRightToLeft | StringFormatFlagsDirectionVertical;

// Gives each accessor below a non-null format and a running engine, so their bodies check only
// their own argument.
template<class Body>
Status WithFormat(GpStringFormat* format, Body body)
{
    return FlatCall([&](EngineState&) {
        if (!format)
            return InvalidParameter;
        return body(*format);
    });
}

}  // namespace

// Both alignments start as near, which matches what GdipAddPathStringI assumes for a null format.
GpStatus WINGDIPAPI GdipCreateStringFormat(INT formatAttributes, LANGID language, GpStringFormat** format)
{
    ClearOutput(format);
    return FlatCall([&](EngineState&) {
        // Bits outside both groups are refused first, so an unknown bit combined with
        // right-to-left gives InvalidParameter, not NotImplemented.
        if (!format || (formatAttributes & ~(kFlagsHonoured | kFlagsNotImplemented)))
            return InvalidParameter;
        if (formatAttributes & kFlagsNotImplemented)
            return NotImplemented;
        *format = new GpStringFormat {formatAttributes, language, StringAlignmentNear, StringAlignmentNear};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipDeleteStringFormat(GpStringFormat* format) { return FlatDelete(format); }

GpStatus WINGDIPAPI GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment align)
{
    return WithFormat(format, [&](GpStringFormat& f) {
        if (!IsKnown(align))
            return InvalidParameter;
        // Alignment is read when a string is added, so a change affects later GdipAddPathStringI
        // calls and not outlines already in a path.
        f.alignment = align;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* align)
{
    return WithFormat(format, [&](GpStringFormat& f) {
        if (!align)
            return InvalidParameter;
        *align = f.alignment;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment align)
{
    return WithFormat(format, [&](GpStringFormat& f) {
        if (!IsKnown(align))
            return InvalidParameter;
        // Stored apart from the other alignment; GdipAddPathStringI converts each on its own, so
        // setting one leaves the other as it was.
        f.lineAlignment = align;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* align)
{
    return WithFormat(format, [&](GpStringFormat& f) {
        if (!align)
            return InvalidParameter;
        *align = f.lineAlignment;
        return Ok;
    });
}

// Flags are set at creation and not changed by the functions here. Since creation refuses the
// unsupported ones, the result holds only bits from kFlagsHonoured, or 0.
GpStatus WINGDIPAPI GdipGetStringFormatFlags(GpStringFormat* format, INT* flags)
{
    return WithFormat(format, [&](GpStringFormat& f) {
        if (!flags)
            return InvalidParameter;
        *flags = f.flags;
        return Ok;
    });
}
