#pragma once

// Turns one FreeType outline into path figures.

#include "font_library.h"

#include <cstdint>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdiplus_engine {

// Where a glyph goes: its origin in world coordinates and the world units per font unit.
// Font y runs up and world y down, so font (fx, fy) lands on
// (originX + fx * scale, originY - fy * scale).
struct GlyphPlacement {
    double originX;
    double originY;
    double scale;
};

// Appends each contour of outline as one closed figure: a start point, then line points and
// cubic Bezier points (three per segment), the last point marked as closing the figure.
// Quadratic segments become the cubic that traces exactly the same curve. A contour of a
// single point gives no figure. Returns false, with the vectors then holding a partial
// figure the caller must drop, when FreeType finds the outline malformed or memory runs out.
bool AppendGlyphOutline(FT_Outline& outline, GlyphPlacement const& placement, std::vector<OutlinePoint>& points,
    std::vector<std::uint8_t>& types);

}  // namespace gdiplus_engine
