#include "face_selection.h"

#include <cstdlib>
#include <tuple>

namespace gdiplus_engine {

namespace {

constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 700;
constexpr int kLightestBoldWeight = 600;
constexpr int kNormalWidth = 100;

}  // namespace

std::optional<std::size_t> SelectFace(std::span<const FaceDescription> faces, FontStyleBits style)
{
    bool const wantsBold = (style & kStyleBold) != 0;
    FaceSlant const wantedSlant = (style & kStyleItalic) != 0 ? FaceSlant::Slanted : FaceSlant::Upright;
    int const targetWeight = wantsBold ? kBoldWeight : kRegularWeight;

    // Nearest normal width first, then nearest weight, a lighter face winning a tie (a
    // regular request between 300 and 500 takes 300), then the first in the family's order.
    std::optional<std::size_t> best;
    std::tuple<int, int, bool> bestRank;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        FaceDescription const& face = faces[i];
        if (face.slant != wantedSlant || (wantsBold && face.weightClass < kLightestBoldWeight))
            continue;
        std::tuple<int, int, bool> const rank {std::abs(face.widthPercent - kNormalWidth),
            std::abs(face.weightClass - targetWeight), face.weightClass > targetWeight};
        if (!best || rank < bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace gdiplus_engine
