#pragma once

// The font library's answers as flat API statuses, and the checks shared by the functions that
// take a font family.

#include "engine_state.h"
#include "handles.h"

namespace gdiplus_engine {

inline Status ToStatus(FontResult result)
{
    switch (result) {
    case FontResult::Ok:
        return Ok;
    case FontResult::NotInstalled:
        return FontFamilyNotFound;
    case FontResult::StyleNotInstalled:
        return FontStyleNotFound;
    case FontResult::Failed:
        break;
    }
    return GenericError;
}

// A family handle from this session; one from before a shutdown refers to a library that is
// gone.
inline bool IsUsable(const GpFontFamily* family, const EngineState& engine)
{
    return family && family->session == engine.session;
}

// Regular, bold, italic, underline and strikeout bits; anything else is unknown.
inline constexpr INT kKnownFontStyleBits = FontStyleBoldItalic | FontStyleUnderline | FontStyleStrikeout;

inline bool IsKnownFontStyle(INT style) { return (style & ~kKnownFontStyleBits) == 0; }

}  // namespace gdiplus_engine
