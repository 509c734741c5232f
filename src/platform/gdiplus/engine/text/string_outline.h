#pragma once

// Lays a string out in a face and collects its glyph outlines.

#include "face_cache.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gdiplus_engine {

// A glyph of a line and its advance in font units.
struct GlyphAdvance {
    FT_UInt index;
    FT_Fixed advance;
};

// Working storage for laying out strings, kept by the caller between calls so that laying out a
// string again allocates nothing.
struct StringOutlineScratch {
    std::vector<std::u16string_view> lines;
    std::vector<GlyphAdvance> glyphs;
};

// Appends the outlines of text set in face at emSize world units per em, placed in layout
// (see text_layout.h), with unhinted outlines and unscaled advances, no kerning. A character
// the face lacks gives the face's .notdef glyph. Returns false, leaving partial output the
// caller must drop, when a glyph cannot be loaded or has no outline, or memory runs out.
bool AppendStringOutline(OpenFace const& face, std::u16string_view text, double emSize, TextLayout const& layout,
    StringOutlineScratch& scratch, std::vector<OutlinePoint>& points, std::vector<std::uint8_t>& types);

}  // namespace gdiplus_engine
