#pragma once

// The theme's colours for the system colour indices of color.h, from the application palette.

#include "gdi.h"

namespace vcl::qt {

COLORREF SystemPaletteColor(int index);

}  // namespace vcl::qt
