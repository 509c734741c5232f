#pragma once

// Colours of the class library. A plain colour is 0x00BBGGRR, as gdi's COLORREF. A system
// colour (clSystemColor plus an index, the high byte 0xFF) names a role of the desktop's theme
// and is resolved through the toolkit's palette when drawn.

#include <cstdint>

#include "gdi.h"

enum TColor : std::int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,

    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,

    clSystemColor = std::int32_t(0xFF000000u),
    clScrollBar = clSystemColor | 0,
    clBackground = clSystemColor | 1,
    clActiveCaption = clSystemColor | 2,
    clInactiveCaption = clSystemColor | 3,
    clMenu = clSystemColor | 4,
    clWindow = clSystemColor | 5,
    clWindowFrame = clSystemColor | 6,
    clMenuText = clSystemColor | 7,
    clWindowText = clSystemColor | 8,
    clCaptionText = clSystemColor | 9,
    clActiveBorder = clSystemColor | 10,
    clInactiveBorder = clSystemColor | 11,
    clAppWorkSpace = clSystemColor | 12,
    clHighlight = clSystemColor | 13,
    clHighlightText = clSystemColor | 14,
    clBtnFace = clSystemColor | 15,
    clBtnShadow = clSystemColor | 16,
    clGrayText = clSystemColor | 17,
    clBtnText = clSystemColor | 18,
    clInactiveCaptionText = clSystemColor | 19,
    clBtnHighlight = clSystemColor | 20,
    cl3DDkShadow = clSystemColor | 21,
    cl3DLight = clSystemColor | 22,
    clInfoText = clSystemColor | 23,
    clInfoBk = clSystemColor | 24,
    clHotLight = clSystemColor | 26,
    clGradientActiveCaption = clSystemColor | 27,
    clGradientInactiveCaption = clSystemColor | 28,
    clMenuHighlight = clSystemColor | 29,
    clMenuBar = clSystemColor | 30,
};

namespace vcl {

// The highest system colour index the layer knows.
constexpr int kLastSystemColor = 30;

// Whether the colour names a theme role, and which.
constexpr bool IsSystemColor(TColor color) { return (std::uint32_t(color) & 0xFF000000u) == 0xFF000000u; }
constexpr int SystemColorIndex(TColor color) { return int(std::uint32_t(color) & 0xFFu); }

// The colour of a theme role when no toolkit runs (the classic desktop scheme), so that drawing
// without a window still gives definite pixels.
COLORREF ClassicSystemColor(int index);

}  // namespace vcl

// The plain 0x00BBGGRR value of a colour: system colours from the running toolkit's palette
// (or the classic scheme without one); clNone and clDefault give black.
COLORREF ColorToRGB(TColor Color);
