// The rules that choose a face for a style and size a face's lines, on made-up faces and
// tables: the installed test fonts cannot show them all (DejaVu's hhea line gap is zero).

#include "face_metrics.h"
#include "face_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace gdiplus_engine;

namespace {

// The expected value is a position in the row's own face list, or nothing when no face will do. In
// the style, bit 1 asks for bold and bit 2 for italic, so 3 asks for both.
TEST(FaceRules, StyleChoosesTheNearestFaceOfTheRightSlant)
{
    constexpr std::size_t kBook = 1, kBold = 2, kOblique = 5;  // places in family
    // The constants above index this list, so adding or moving a face means updating them too.
    std::vector<FaceDescription> const family = {
        {"extralight.ttf", 0, 200, FaceSlant::Upright, 100},
        {"book.ttf", 0, 400, FaceSlant::Upright, 100},
        {"bold.ttf", 0, 700, FaceSlant::Upright, 100},
        {"black.ttf", 0, 900, FaceSlant::Upright, 100},
        {"condensed.ttf", 0, 400, FaceSlant::Upright, 75},
        {"oblique.ttf", 0, 400, FaceSlant::Slanted, 100},
    };
    std::vector<FaceDescription> const blackOnly = {{"black.ttf", 0, 900, FaceSlant::Upright, 100}};
    struct Row {
        char const* name;
        // A reference, so both face lists must be declared before the rows and outlive them.
        std::vector<FaceDescription> const& faces;
        FontStyleBits style;
        std::optional<std::size_t> expected;
    };
    // Weight bends one way here: the lone 900 face serves as regular, yet the slanted 400 face is
    // refused for bold italic. Slant does not bend, so an upright face is no answer to italic.
    Row const rows[] = {
        {"regular is the normal-width book, not a lighter or narrower one", family, 0, kBook},
        {"bold is the bold, not the black", family, 1, kBold},
        {"italic is the oblique", family, 2, kOblique},
        {"no bold slanted face", family, 3, std::nullopt},
        {"a black-only family's one face is its regular", blackOnly, 0, 0},
        {"and its bold", blackOnly, 1, 0},
        {"but not its italic", blackOnly, 2, std::nullopt},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SelectFace(row.faces, row.style), row.expected);
    }
}

// The extents are win ascent and descent, hhea ascender and descender, then line gap. With 1000 +
// 300 against 800 + 200 the win box is 300 taller, so a gap of 250 adds nothing and one of 400
// adds 100.
TEST(FaceRules, LineSpacingAddsOnlyTheLineGapTheWinBoxLacks)
{
    struct Row {
        char const* name;
        FaceExtents extents;
        std::optional<int> lineSpacing;
    };
    // In the last row each extent fits 16 bits but the sum, 66000, does not, and then no metrics
    // come back at all.
    Row const rows[] = {
        {"no gap: win ascent plus descent", {1901, 483, 1901, -483, 0}, 1901 + 483},
        {"gap inside the win box's excess over hhea", {1000, 300, 800, -200, 250}, 1300},
        {"gap beyond it adds the rest", {1000, 300, 800, -200, 400}, 1300 + 100},
        {"negative gap adds nothing", {1000, 300, 1000, -300, -50}, 1300},
        {"more than 16 bits", {60000, 6000, 60000, -6000, 0}, std::nullopt},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<FaceMetrics> const metrics = ComputeFaceMetrics(2048, row.extents);
        // Must be an ASSERT: the expected spacing is dereferenced below once metrics exist.
        ASSERT_EQ(metrics.has_value(), row.lineSpacing.has_value());
        if (!metrics)
            continue;
        EXPECT_EQ(metrics->lineSpacing, *row.lineSpacing);
        EXPECT_EQ(metrics->emHeight, 2048);
        EXPECT_EQ(metrics->cellAscent, row.extents.winAscent);
        EXPECT_EQ(metrics->cellDescent, row.extents.winDescent);
    }
    EXPECT_FALSE(ComputeFaceMetrics(0, {1000, 300, 1000, -300, 0})) << "a face without units per em";
}

}  // namespace
