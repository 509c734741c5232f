#pragma once

// The text half of the drawing engine: finds installed font families through fontconfig,
// keeps their FreeType faces open for the life of the library, reports the metrics a
// GDI+-style font family reports, and turns a string into glyph outlines laid out in a
// rectangle as a GDI+-style AddString does.
//
// The engine owns one FontLibrary between start-up and shutdown; everything here runs on the
// thread that uses the engine.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gdiplus_engine {

struct OutlinePoint {
    float x;
    float y;
};

// Path point type bytes, the same values as a GDI+ path's PathPointType.
inline constexpr std::uint8_t kPointStart = 0x00;
inline constexpr std::uint8_t kPointLine = 0x01;
inline constexpr std::uint8_t kPointBezier = 0x03;
inline constexpr std::uint8_t kPointCloseSubpath = 0x80;

// A face's metrics in font units.
struct FaceMetrics {
    std::uint16_t emHeight;  // units per em
    std::uint16_t cellAscent;  // OS/2 usWinAscent
    std::uint16_t cellDescent;  // OS/2 usWinDescent
    std::uint16_t lineSpacing;  // ascent + descent + the part of hhea's line gap that exceeds them
};

enum class TextAlignment {
    Near,
    Center,
    Far
};

// Style bits as GDI+'s FontStyle: 0 regular, 1 bold, 2 italic, 3 bold italic.
using FontStyleBits = std::int32_t;

// A layout rectangle and the string format's two alignments. Horizontally each line's advance
// width is placed: Near 1/6 em in from the left edge, Far 1/6 em in from the right, Center
// centred. Vertically the block of line boxes, each LineSpacing high, is placed at the top,
// bottom or centre; a line's baseline lies CellAscent below its box's top.
struct TextLayout {
    float x;
    float y;
    float width;
    float height;
    TextAlignment horizontal;
    TextAlignment vertical;

    bool operator==(const TextLayout&) const = default;
};

enum class FontResult {
    Ok,
    NotInstalled,  // no installed family has that name
    StyleNotInstalled,  // the family exists but has no face of the requested style
    Failed,  // fontconfig or FreeType could not do what was asked
};

// An installed family, as found by FindFamily. Owned by the library; valid until it is destroyed.
class FontFamilyEntry;

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Looks name up among the installed families, case-insensitively, with no fallback and no
    // substitution; blanks count ("ArialBlack" is not "Arial Black"). The answer (found or not)
    // is kept, so asking again does no file I/O. *family is the family on Ok and null on
    // NotInstalled; Failed (fontconfig could not load a configuration) is not kept.
    FontResult FindFamily(std::u16string_view name, const FontFamilyEntry** family);

    // The family's name as installed.
    std::u16string FamilyName(const FontFamilyEntry& family) const;

    // The metrics of the family's face of the given style. Regular takes the family's upright
    // face nearest to a normal weight, however heavy (a family whose one face is black has it
    // as its regular); bold a face of weight 600 or more; italic a slanted face. The face's file
    // is read once, on first use. StyleNotInstalled when no face fits; Failed for style bits
    // beyond bold, italic, underline and strikeout or a face FreeType cannot use.
    FontResult Metrics(const FontFamilyEntry& family, FontStyleBits style, FaceMetrics* metrics);

    // Appends the outlines of text, set at emSize world units per em in the family's face of
    // the given style, laid out in layout: lines broken at line feeds only, no hinting, no
    // kerning. Each glyph contour is one closed figure of start, line and cubic Bezier points.
    // Empty text appends nothing and succeeds. Failed for an emSize that is not finite and
    // positive, a layout that is not finite or has an unknown alignment, or outlines that would
    // leave float's range; on any failure nothing is appended.
    FontResult AppendString(const FontFamilyEntry& family, FontStyleBits style, std::u16string_view text, float emSize,
        const TextLayout& layout, std::vector<OutlinePoint>& points, std::vector<std::uint8_t>& types);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gdiplus_engine
