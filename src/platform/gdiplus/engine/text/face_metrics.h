#pragma once

// A face's GDI+-style metrics, read from its tables.

#include "font_library.h"

#include <optional>

// FreeType's own declaration, repeated so that the computation below can be used (and tested)
// without FreeType's headers.
struct FT_FaceRec_;
typedef struct FT_FaceRec_* FT_Face;

namespace gdiplus_engine {

// The vertical extents a face declares, in font units: OS/2's usWinAscent and usWinDescent
// (positive below the baseline) and hhea's ascender, descender (negative below) and line gap.
struct FaceExtents {
    long winAscent;
    long winDescent;
    long horizontalAscender;
    long horizontalDescender;
    long horizontalLineGap;
};

// The extents of face. A face without an OS/2 table (old Apple TrueType, Type 1) uses hhea's
// ascender and descender in its place, and one without hhea FreeType's own ascender, descender
// and height.
FaceExtents ReadFaceExtents(FT_Face face);

// EmHeight, CellAscent, CellDescent and LineSpacing for a face of unitsPerEm with extents:
// the line spacing is the win ascent plus descent plus the part of hhea's line gap that the
// hhea box does not already cover inside the win box. Nothing when a value does not fit 16 bits.
std::optional<FaceMetrics> ComputeFaceMetrics(long unitsPerEm, FaceExtents const& extents);

}  // namespace gdiplus_engine
