#pragma once

// The Qt font bridge: Qt builds a QFont from a TFont's facts, where the Windows backend keeps one
// system font handle per distinct font (win32/font_handles.h).
//
// A TFont as the QFont that draws it. The named face comes first when it is installed; then, for
// character sets of East Asian scripts, faces with that script's glyphs (for SHIFTJIS_CHARSET:
// IPA P Gothic, then any face with Japanese glyphs), so that text in the script comes out in a
// face made for it rather than in whatever face has the code points. A negative Height is the
// em size in pixels; a positive one the cell height (ascent plus descent).

#include <QFont>

class TFont;

namespace vcl::qt {

QFont ToQFont(const TFont& font);

}  // namespace vcl::qt
