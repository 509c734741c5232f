#include "string_outline.h"

#include "glyph_outline.h"
#include "text_codec.h"
#include "text_layout.h"

#include FT_ADVANCES_H

namespace gdiplus_engine {

namespace {

// Font units as stored: no scaling to a size, no hinting, outlines only.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

// The glyphs of line with their advances, or false when an advance cannot be read.
bool CollectGlyphs(FT_Face face, std::u16string_view line, std::vector<GlyphAdvance>& glyphs)
{
    glyphs.clear();
    for (std::size_t position = 0; position < line.size();) {
        char32_t const codePoint
            = text_codec::NextCodePoint(line, position).value_or(text_codec::kReplacementCharacter);
        // Index 0, .notdef, for a character the face does not map.
        // Font units, because of FT_LOAD_NO_SCALE.
        GlyphAdvance glyph {FT_Get_Char_Index(face, codePoint), 0};
        if (FT_Get_Advance(face, glyph.index, kLoadFlags, &glyph.advance) != 0)
            return false;
        glyphs.push_back(glyph);
    }
    return true;
}

// The glyph's outline, read from the face the first time it is asked for; null when it cannot
// be loaded, has no outline or memory runs out (asked again next time).
GlyphShape const* ShapeOf(OpenFace const& face, FT_UInt index)
{
    if (auto const known = face.glyphShapes.find(index); known != face.glyphShapes.end())
        return &known->second;
    GlyphShape shape;
    if (FT_Load_Glyph(face.face, index, kLoadFlags) != 0 || face.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE
        || !ReadGlyphShape(face.face->glyph->outline, shape))
        return nullptr;
    try {
        return &face.glyphShapes.emplace(index, std::move(shape)).first->second;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

bool AppendStringOutline(OpenFace const& face, std::u16string_view text, double emSize, TextLayout const& layout,
    StringOutlineScratch& scratch, std::vector<OutlinePoint>& points, std::vector<std::uint8_t>& types)
{
    double const scale = emSize / face.metrics.emHeight;
    double const lineHeight = face.metrics.lineSpacing * scale;
    std::vector<std::u16string_view>& lines = scratch.lines;
    SplitLines(text, lines);
    double const firstBaseline
        = BlockTop(layout, lineHeight * static_cast<double>(lines.size())) + face.metrics.cellAscent * scale;

    std::vector<GlyphAdvance>& glyphs = scratch.glyphs;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        if (!CollectGlyphs(face.face, lines[lineIndex], glyphs))
            return false;
        double advanceWidth = 0.0;
        for (GlyphAdvance const& glyph : glyphs)
            advanceWidth += static_cast<double>(glyph.advance);
        GlyphPlacement placement {LineStartX(layout, advanceWidth * scale, emSize),
            firstBaseline + lineHeight * static_cast<double>(lineIndex), scale};
        for (GlyphAdvance const& glyph : glyphs) {
            GlyphShape const* shape = ShapeOf(face, glyph.index);
            if (!shape || !AppendGlyphShape(*shape, placement, points, types))
                return false;
            placement.originX += static_cast<double>(glyph.advance) * scale;
        }
    }
    return true;
}

}  // namespace gdiplus_engine
