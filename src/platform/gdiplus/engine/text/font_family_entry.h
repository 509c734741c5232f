#pragma once

// What the library knows about one installed family: its name as installed and the faces
// fontconfig lists under that name. The family lookup builds it once; it never changes after.

#include "font_library.h"

#include <string>
#include <vector>

namespace gdiplus_engine {

enum class FaceSlant {
    Upright,
    Slanted
};

// One face of a family, described in font terms rather than in fontconfig's own scales, so that
// choosing a face needs no fontconfig.
struct FaceDescription {
    std::string file;  // path of the font file
    int index = 0;  // FreeType face index within the file (named-instance bits included)
    int weightClass = 400;  // OpenType usWeightClass: 400 regular, 700 bold, 900 black
    FaceSlant slant = FaceSlant::Upright;  // italic and oblique faces are both slanted
    int widthPercent = 100;  // 100 normal, below condensed, above expanded
};

class FontFamilyEntry {
public:
    std::string name;  // UTF-8, as installed
    std::vector<FaceDescription> faces;  // never empty; sorted by file and index
};

}  // namespace gdiplus_engine
