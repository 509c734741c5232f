#pragma once

// Turns one FreeType outline into path figures: read once in font units, placed at each use.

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

// A glyph's outline in font units (y up) as a path takes it: each contour of the outline one
// closed figure of a start point, then line points and cubic Bezier points (three per segment),
// the last point marked as closing the figure. Quadratic segments become the cubic that traces
// exactly the same curve; a contour of a single point gives no figure.
struct GlyphShape {
    struct Point {
        double x;
        double y;
    };
    std::vector<Point> points;
    std::vector<std::uint8_t> types;
};

// Reads outline into shape (cleared first). Returns false, with shape then unusable, when
// FreeType finds the outline malformed or memory runs out.
bool ReadGlyphShape(FT_Outline& outline, GlyphShape& shape);

// Appends the shape's figures where placement puts them. Returns false, leaving a partial
// figure the caller must drop, when memory runs out.
bool AppendGlyphShape(GlyphShape const& shape, GlyphPlacement const& placement, std::vector<OutlinePoint>& points,
    std::vector<std::uint8_t>& types);

}  // namespace gdiplus_engine
