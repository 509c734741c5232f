/*
 * Turns fonts into GDI handles and measures text with them. FontHandle creates one handle per
 * distinct set of font properties and keeps it in a shared map, which owns it: callers must not
 * delete it, nor use it after ReleaseFontHandles.
 */
#include "font_handles.h"

#include <map>
#include <tuple>

namespace vcl::win32 {
namespace {

using FontKey = std::tuple<UnicodeString, int, bool, bool, bool, bool, int>;

std::map<FontKey, HFONT>& Handles()
{
    static std::map<FontKey, HFONT> handles;
    return handles;
}

}  // namespace

HFONT FontHandle(const TFont& font)
{
    TFontStyles style = font.Style();
    // Holds each property that CreateFontW is given below; with one left out, two different fonts
    // would share a handle.
    FontKey key {font.Name(), font.Height(), style.Contains(fsBold), style.Contains(fsItalic),
        style.Contains(fsUnderline), style.Contains(fsStrikeOut), font.Charset()};
    auto& handles = Handles();
    if (auto found = handles.find(key); found != handles.end())
        return found->second;
    // A negative height asks for the em size in pixels, as the layer's fonts mean it.
    HFONT handle = CreateFontW(font.Height(), 0, 0, 0, style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
        style.Contains(fsItalic), style.Contains(fsUnderline), style.Contains(fsStrikeOut), font.Charset(),
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        reinterpret_cast<const wchar_t*>(font.Name().c_str()));
    // A failure is not remembered, so the next call tries again.
    if (handle)
        handles.emplace(key, handle);
    return handle ? handle : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void ReleaseFontHandles()
{
    for (auto& [key, handle] : Handles())
        DeleteObject(handle);
    // Without this, FontHandle would return deleted handles.
    Handles().clear();
}

TSize MeasureText(const TFont& font, std::u16string_view text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, FontHandle(font));
    SIZE size {};
    GetTextExtentPoint32W(screen, reinterpret_cast<const wchar_t*>(text.data()), int(text.size()), &size);
    // The font must leave the context before it can be deleted later.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {int(size.cx), int(size.cy)};
}

}  // namespace vcl::win32
