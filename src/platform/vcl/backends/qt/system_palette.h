#pragma once

// Qt only: the Windows backend asks GetSysColor directly (toolkit.cpp).
//
// The theme's colours for the system colour indices of color.h, from the application palette.

#include "gdi.h"

namespace vcl::qt {

COLORREF SystemPaletteColor(int index);

}  // namespace vcl::qt
