#pragma once

// Qt only: the Windows backend measures and draws text with the system's own calls in toolkit.cpp.
//
// Text measured and drawn with the toolkit's font engine, for canvases: drawing goes straight
// into a device context's buffer through a QImage over the same pixels.

#include <string_view>

#include "gdi.h"
#include "text_format.h"
#include "types.h"

class TFont;

namespace vcl::qt {

TSize MeasureText(const TFont& font, std::u16string_view text);
void DrawBufferText(HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format);

}  // namespace vcl::qt
