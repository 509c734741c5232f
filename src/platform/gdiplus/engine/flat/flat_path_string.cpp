// GdipAddPathStringI: glyph outlines from the font library, appended to a path.

#include "flat_call.h"
#include "font_status.h"
#include "geometry/finite.h"
#include "handles.h"

#include <string_view>

using namespace gdiplus_engine;

namespace {

// Near and any unknown value both take the default branch, so this conversion cannot fail.
TextAlignment ToTextAlignment(StringAlignment align)
{
    switch (align) {
    case StringAlignmentCenter:
        return TextAlignment::Center;
    case StringAlignmentFar:
        return TextAlignment::Far;
    default:
        return TextAlignment::Near;
    }
}

}  // namespace

GpStatus WINGDIPAPI GdipAddPathStringI(GpPath* path, const WCHAR* string, INT length, const GpFontFamily* family,
    INT style, REAL emSize, const GpRect* layoutRect, const GpStringFormat* format)
{
    return FlatCall([&](EngineState& engine) {
        // A length of -1 means the string ends at its first zero, and 0 gives an empty text;
        // anything lower is refused. The layout rectangle may have zero width or height, but the
        // em size must be above zero.
        if (!path || !string || !IsUsable(family, engine) || !layoutRect || length < -1 || !AllFinite(emSize)
            || emSize <= 0.0f || layoutRect->Width < 0 || layoutRect->Height < 0 || !IsKnownFontStyle(style))
            return InvalidParameter;
        // FIXME: Underline and strikeout add lines to the outlines in GDI+; they are not drawn here.
        if (style & (FontStyleUnderline | FontStyleStrikeout))
            return NotImplemented;

        // With an explicit length exactly that many characters are taken, embedded zeros included,
        // so the caller must supply them all.
        std::u16string_view text = length == -1 ? std::u16string_view(string) : std::u16string_view(string, length);
        // A null format is the default one: near alignment both ways.
        TextLayout layout {float(layoutRect->X), float(layoutRect->Y), float(layoutRect->Width),
            float(layoutRect->Height), format ? ToTextAlignment(format->alignment) : TextAlignment::Near,
            format ? ToTextAlignment(format->lineAlignment) : TextAlignment::Near};

        // Outlines are gathered in the engine's working arrays first. If AppendString fails, the
        // path has not been touched, whatever the arrays already hold.
        engine.glyphPoints.clear();
        engine.glyphTypes.clear();
        Status status = ToStatus(engine.fonts.AppendString(
            *family->entry, style, text, emSize, layout, engine.glyphPoints, engine.glyphTypes));
        if (status != Ok)
            return status;
        path->data.Reserve(engine.glyphPoints.size());
        // The two arrays run in parallel: entry i of each describes the same outline point, so
        // AppendString must extend both by the same number.
        for (std::size_t i = 0; i < engine.glyphPoints.size(); ++i)
            path->data.AddPoint(engine.glyphPoints[i].x, engine.glyphPoints[i].y, engine.glyphTypes[i]);
        return Ok;
    });
}
