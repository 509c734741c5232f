#pragma once

// Windows only: Qt builds its fonts per use (qt/qt_font.h), the system wants one handle per font.
//
// The system fonts behind the layer's fonts: one HFONT per distinct face, height, style and
// character set, made with CreateFontW (the system's font mapper substitutes a face that is not
// installed, preferring one of the requested character set; a substitute that cannot draw
// ASCII gives way to a face of the set that can) and kept until the toolkit ends.

#include "font.h"
#include "gdi.h"
#include "types.h"

namespace vcl::win32 {

HFONT FontHandle(const TFont& font);
void ReleaseFontHandles();

// The size of one line of text in the font.
TSize MeasureText(const TFont& font, std::u16string_view text);

}  // namespace vcl::win32
