#include "font_handles.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vcl::win32 {
namespace {

using FontKey = std::tuple<UnicodeString, int, bool, bool, bool, bool, int>;

std::map<FontKey, HFONT>& Handles()
{
    static std::map<FontKey, HFONT> handles;
    return handles;
}

HFONT CreateFace(const TFont& font, const wchar_t* face)
{
    TFontStyles style = font.Style();
    // A negative height asks for the em size in pixels, as the layer's fonts mean it.
    return CreateFontW(font.Height(), 0, 0, 0, style.Contains(fsBold) ? FW_BOLD : FW_NORMAL, style.Contains(fsItalic),
        style.Contains(fsUnderline), style.Contains(fsStrikeOut), font.Charset(), OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Whether the face that the font maps to has a glyph of its own for every printable ASCII
// character; and its name.
struct Realised {
    std::wstring face;
    bool drawsAscii = true;
};

Realised RealisedFace(HDC dc, HFONT font)
{
    HGDIOBJ previous = SelectObject(dc, font);
    Realised realised;
    wchar_t face[LF_FACESIZE] {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    realised.face = face;
    wchar_t ascii[0x7F - 0x20];
    for (int i = 0; i < 0x7F - 0x20; ++i)
        ascii[i] = wchar_t(0x20 + i);
    WORD glyphs[std::size(ascii)];
    if (GetGlyphIndicesW(dc, ascii, int(std::size(ascii)), glyphs, GGI_MARK_NONEXISTING_GLYPHS) == std::size(ascii))
        realised.drawsAscii = std::none_of(std::begin(glyphs), std::end(glyphs), [](WORD g) { return g == 0xFFFF; });
    SelectObject(dc, previous);
    return realised;
}

struct FacesFound {
    std::vector<std::wstring> proportional, fixed;
};

int CALLBACK AddFace(const LOGFONTW* face, const TEXTMETRICW*, DWORD, LPARAM data)
{
    auto& found = *reinterpret_cast<FacesFound*>(data);
    std::wstring name = face->lfFaceName;
    if (name.empty() || name[0] == L'@')
        return 1;
    auto& list = (face->lfPitchAndFamily & 3) == VARIABLE_PITCH ? found.proportional : found.fixed;
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
    return 1;
}

// The installed faces of the character set, proportional ones first, in the system's order
// otherwise; no vertical ("@") faces.
std::vector<std::wstring> FacesOfCharset(HDC dc, BYTE charset)
{
    FacesFound found;
    LOGFONTW query {};
    query.lfCharSet = charset;
    EnumFontFamiliesExW(dc, &query, &AddFace, LPARAM(&found), 0);
    found.proportional.insert(found.proportional.end(), found.fixed.begin(), found.fixed.end());
    return found.proportional;
}

// The font as the system's font mapper makes it. A face that the mapper puts in place of one
// not installed may be a fallback face of the character set that has no Latin letters (Droid
// Sans Fallback covers Shift JIS that way), and text in it shows a missing-glyph box for each
// of them. Every face of a Windows character set draws ASCII too (Shift JIS includes it), so
// then the first installed face of the set that does is taken instead.
HFONT CreateDrawingFont(const TFont& font)
{
    const UnicodeString asked = font.Name();
    const auto* name = reinterpret_cast<const wchar_t*>(asked.c_str());
    HFONT handle = CreateFace(font, name);
    if (!handle || font.Charset() == SYMBOL_CHARSET)
        return handle;
    HDC screen = GetDC(nullptr);
    Realised mapped = RealisedFace(screen, handle);
    if (!mapped.drawsAscii && mapped.face != name) {
        for (const std::wstring& face : FacesOfCharset(screen, font.Charset())) {
            if (face == mapped.face)
                continue;
            HFONT other = CreateFace(font, face.c_str());
            if (other && RealisedFace(screen, other).drawsAscii) {
                DeleteObject(handle);
                handle = other;
                break;
            }
            if (other)
                DeleteObject(other);
        }
    }
    ReleaseDC(nullptr, screen);
    return handle;
}

}  // namespace

HFONT FontHandle(const TFont& font)
{
    TFontStyles style = font.Style();
    FontKey key {font.Name(), font.Height(), style.Contains(fsBold), style.Contains(fsItalic),
        style.Contains(fsUnderline), style.Contains(fsStrikeOut), font.Charset()};
    auto& handles = Handles();
    if (auto found = handles.find(key); found != handles.end())
        return found->second;
    HFONT handle = CreateDrawingFont(font);
    if (handle)
        handles.emplace(key, handle);
    return handle ? handle : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void ReleaseFontHandles()
{
    for (auto& [key, handle] : Handles())
        DeleteObject(handle);
    Handles().clear();
}

TSize MeasureText(const TFont& font, std::u16string_view text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, FontHandle(font));
    SIZE size {};
    GetTextExtentPoint32W(screen, reinterpret_cast<const wchar_t*>(text.data()), int(text.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {int(size.cx), int(size.cy)};
}

}  // namespace vcl::win32
