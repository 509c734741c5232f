/*
 * Reads a face's vertical extents, each later table overriding the fallback before it, then
 * reduces them to 16-bit metrics by plain arithmetic that needs no open face.
 */
#include "face_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gdiplus_engine {

namespace {

bool FitsMetric(long value) { return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max(); }

}  // namespace

FaceExtents ReadFaceExtents(FT_Face face)
{
    // FreeType's descender is negative below the baseline, so winDescent takes it negated; the gap
    // is what height leaves beyond the ascender-to-descender box.
    FaceExtents extents {face->ascender, -face->descender, face->ascender, face->descender,
        face->height - (face->ascender - face->descender)};
    if (auto const* hhea = static_cast<TT_HoriHeader const*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        extents.horizontalAscender = hhea->Ascender;
        extents.horizontalDescender = hhea->Descender;
        extents.horizontalLineGap = hhea->Line_Gap;
        extents.winAscent = hhea->Ascender;
        extents.winDescent = -hhea->Descender;
    }
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    auto const* os2 = static_cast<TT_OS2 const*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // Comes after hhea so that OS/2 replaces only the win pair; usWinDescent is already positive
    // downwards.
    if (os2 && os2->version != 0xFFFF) {
        extents.winAscent = os2->usWinAscent;
        extents.winDescent = os2->usWinDescent;
    }
    return extents;
}

std::optional<FaceMetrics> ComputeFaceMetrics(long unitsPerEm, FaceExtents const& extents)
{
    long const winHeight = extents.winAscent + extents.winDescent;
    long const horizontalHeight = extents.horizontalAscender - extents.horizontalDescender;
    // With a win box of 2400, an hhea box of 2200 and a gap of 300, 200 is already covered and the
    // result is 2500; a gap of 150 adds nothing.
    long const lineSpacing = winHeight + std::max(0L, extents.horizontalLineGap - (winHeight - horizontalHeight));
    // Must precede the casts, which would wrap -1 to 65535.
    if (unitsPerEm <= 0 || !FitsMetric(unitsPerEm) || !FitsMetric(extents.winAscent) || !FitsMetric(extents.winDescent)
        || !FitsMetric(lineSpacing))
        return std::nullopt;
    return FaceMetrics {static_cast<std::uint16_t>(unitsPerEm), static_cast<std::uint16_t>(extents.winAscent),
        static_cast<std::uint16_t>(extents.winDescent), static_cast<std::uint16_t>(lineSpacing)};
}

}  // namespace gdiplus_engine
