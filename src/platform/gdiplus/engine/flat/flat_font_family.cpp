// Font families: lookup among the installed fonts, names and metrics.

#include "flat_call.h"
#include "font_status.h"
#include "handles.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace gdiplus_engine;

namespace {

using MetricField = std::uint16_t FaceMetrics::*;

// Shared by the four metric getters, which differ only in the FaceMetrics member that field points
// to. A failed call leaves *out as it was.
Status GetMetric(const GpFontFamily* family, INT style, UINT16* out, MetricField field)
{
    return FlatCall([&](EngineState& engine) {
        // IsUsable covers both a null family and one from an earlier session, so family->entry may
        // be dereferenced only after it has passed.
        if (!IsUsable(family, engine) || !out || !IsKnownFontStyle(style))
            return InvalidParameter;
        FaceMetrics metrics {};
        Status status = ToStatus(engine.fonts.Metrics(*family->entry, style, &metrics));
        if (status == Ok)
            *out = metrics.*field;
        return status;
    });
}

}  // namespace

GpStatus WINGDIPAPI GdipCreateFontFamilyFromName(
    const WCHAR* name, GpFontCollection* fontCollection, GpFontFamily** fontFamily)
{
    ClearOutput(fontFamily);
    return FlatCall([&](EngineState& engine) {
        // Only the installed fonts can be searched, so a non-null collection is refused rather
        // than ignored.
        if (!name || !fontFamily || fontCollection)
            return InvalidParameter;
        // The view measures the string up to its terminating zero, which is why the null check
        // comes first.
        std::u16string_view wanted(name);
        if (wanted.empty())
            return FontFamilyNotFound;
        // The handle borrows this entry from the library and records the session next to it; that
        // number is what later lets IsUsable refuse the handle once the entry is gone.
        const FontFamilyEntry* entry = nullptr;
        Status status = ToStatus(engine.fonts.FindFamily(wanted, &entry));
        if (status != Ok)
            return status;
        *fontFamily = new GpFontFamily {entry, engine.session};
        return Ok;
    });
}

// Frees the handle alone; the entry stays with the font library.
GpStatus WINGDIPAPI GdipDeleteFontFamily(GpFontFamily* fontFamily) { return FlatDelete(fontFamily); }

GpStatus WINGDIPAPI GdipGetFamilyName(const GpFontFamily* family, WCHAR name[LF_FACESIZE], LANGID)
{
    return FlatCall([&](EngineState& engine) {
        if (!IsUsable(family, engine))
            return InvalidParameter;
        // A null buffer counts as success, but only after the family itself has been checked.
        if (!name)
            return Ok;
        std::u16string installed = engine.fonts.FamilyName(*family->entry);
        // One place is kept for the terminator. With LF_FACESIZE at 32, a 40-character name is cut
        // to its first 31 characters and the zero goes to name[31].
        std::size_t length = std::min<std::size_t>(installed.size(), LF_FACESIZE - 1);
        std::copy_n(installed.begin(), length, name);
        name[length] = 0;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetEmHeight(const GpFontFamily* family, INT style, UINT16* emHeight)
{
    return GetMetric(family, style, emHeight, &FaceMetrics::emHeight);
}

GpStatus WINGDIPAPI GdipGetCellAscent(const GpFontFamily* family, INT style, UINT16* cellAscent)
{
    return GetMetric(family, style, cellAscent, &FaceMetrics::cellAscent);
}

GpStatus WINGDIPAPI GdipGetCellDescent(const GpFontFamily* family, INT style, UINT16* cellDescent)
{
    return GetMetric(family, style, cellDescent, &FaceMetrics::cellDescent);
}

GpStatus WINGDIPAPI GdipGetLineSpacing(const GpFontFamily* family, INT style, UINT16* lineSpacing)
{
    return GetMetric(family, style, lineSpacing, &FaceMetrics::lineSpacing);
}
