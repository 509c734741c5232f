/*
 * Resolves a colour value to plain RGB. System colours are turned into an index and looked up in
 * the active toolkit, or in a built-in table when no toolkit is active; other values carry their
 * RGB in themselves.
 */
#include "color.h"

#include <array>

#include "seam/toolkit.h"

namespace vcl {
namespace {

// Index -> the classic desktop scheme's colour, for the roles 0..kLastSystemColor.
constexpr std::array<COLORREF, kLastSystemColor + 1> kClassicScheme = {
    RGB(200, 200, 200),
    RGB(0, 0, 0),
    RGB(153, 180, 209),
    RGB(191, 205, 219),
    RGB(240, 240, 240),
    RGB(255, 255, 255),
    RGB(100, 100, 100),
    RGB(0, 0, 0),
    RGB(0, 0, 0),
    RGB(0, 0, 0),
    RGB(180, 180, 180),
    RGB(244, 247, 252),
    RGB(171, 171, 171),
    RGB(0, 120, 215),
    RGB(255, 255, 255),
    RGB(240, 240, 240),
    RGB(160, 160, 160),
    RGB(109, 109, 109),
    RGB(0, 0, 0),
    RGB(0, 0, 0),
    RGB(255, 255, 255),
    RGB(105, 105, 105),
    RGB(227, 227, 227),
    RGB(0, 0, 0),
    RGB(255, 255, 225),
    RGB(0, 0, 0),
    RGB(0, 102, 204),
    RGB(185, 209, 234),
    RGB(215, 228, 242),
    RGB(0, 120, 215),
    RGB(240, 240, 240),
};

}  // namespace

COLORREF ClassicSystemColor(int index)
{
    // The bounds check must precede the unchecked array access; an index outside the table gives
    // black.
    if (index < 0 || index > kLastSystemColor)
        return RGB(0, 0, 0);
    return kClassicScheme[std::size_t(index)];
}

}  // namespace vcl

COLORREF ColorToRGB(TColor Color)
{
    if (vcl::IsSystemColor(Color)) {
        int index = vcl::SystemColorIndex(Color);
        if (const vcl::Toolkit* toolkit = vcl::ActiveToolkit())
            return toolkit->SystemColor(index);
        return vcl::ClassicSystemColor(index);
    }
    // These two values name no RGB of their own, so they are caught before the mask would turn
    // their bits into a colour.
    if (Color == clNone || Color == clDefault)
        return RGB(0, 0, 0);
    // Keeps the low three bytes: 0x02345678 becomes 0x00345678.
    return COLORREF(Color) & 0x00FFFFFFu;
}
