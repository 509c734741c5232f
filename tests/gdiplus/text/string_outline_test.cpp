// Glyph outlines of laid-out strings, under the test fonts "with-arial-black" (DejaVu Sans Bold
// as "Arial Black"): a word of capitals that all stand on the baseline, "KAVRIN", at 24 em in
// the layout rectangle (0,0,160,80).

#include "font_file_tables.h"
#include "font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace gdiplus_engine;

namespace {

// Outline points are floats computed in double: a few ulps at magnitudes near 100.
constexpr float kTolerance = 1e-3f;
constexpr float kEmSize = 24.0f;
constexpr TextLayout kLayout {0, 0, 160, 80, TextAlignment::Center, TextAlignment::Center};

struct Outline {
    std::vector<OutlinePoint> points;
    std::vector<std::uint8_t> types;
};

struct Bounds {
    float left = std::numeric_limits<float>::infinity();
    float top = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float bottom = -std::numeric_limits<float>::infinity();

    bool Contains(Bounds const& other) const
    {
        return left < other.left && top < other.top && right > other.right && bottom > other.bottom;
    }
};

Bounds BoundsOf(std::vector<OutlinePoint> const& points, std::size_t first, std::size_t end)
{
    Bounds bounds;
    for (std::size_t i = first; i < end; ++i) {
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
    return bounds;
}

// [first, end) of each figure, split at start points.
std::vector<std::pair<std::size_t, std::size_t>> Figures(Outline const& outline)
{
    std::vector<std::pair<std::size_t, std::size_t>> figures;
    for (std::size_t i = 0; i < outline.types.size(); ++i) {
        if (outline.types[i] == kPointStart) {
            if (!figures.empty())
                figures.back().second = i;
            figures.emplace_back(i, outline.types.size());
        }
    }
    return figures;
}

class StringOutline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(library_.FindFamily(u"Arial Black", &family_), FontResult::Ok);
        auto const tables = ReadFontFileTables(ARIAL_BLACK_STAND_IN_FILE);
        ASSERT_TRUE(tables);
        // As the face's metrics define them (see font_lookup_test.cpp), in world units.
        double const scale = kEmSize / tables->unitsPerEm;
        lineHeight_ = (tables->winAscent + tables->winDescent) * scale;  // its hhea gap adds nothing
        ascent_ = tables->winAscent * scale;
    }

    Outline Append(std::u16string_view text, TextLayout const& layout = kLayout, FontResult expected = FontResult::Ok)
    {
        Outline outline;
        EXPECT_EQ(library_.AppendString(*family_, 0, text, kEmSize, layout, outline.points, outline.types), expected);
        EXPECT_EQ(outline.points.size(), outline.types.size());
        return outline;
    }

    FontLibrary library_;
    FontFamilyEntry const* family_ = nullptr;
    double lineHeight_ = 0;
    double ascent_ = 0;
};

TEST_F(StringOutline, WordIsCentredByAdvanceAndSitsOnTheMetricBaseline)
{
    Outline const centred = Append(u"KAVRIN");
    ASSERT_FALSE(centred.points.empty());
    Bounds const ink = BoundsOf(centred.points, 0, centred.points.size());
    // The capitals stand flat on the baseline: the line box is centred, the baseline one
    // ascent below its top.
    EXPECT_NEAR(ink.bottom, 40.0 - lineHeight_ / 2.0 + ascent_, kTolerance);
    // The advance width is centred, not the ink: they differ by half the difference of K's
    // left and N's right side bearing, well under 0.3 world units here.
    EXPECT_NEAR((ink.left + ink.right) / 2.0f, 80.0f, 0.3f);

    // Near starts 1/6 em in from the left edge and Far ends 1/6 em in from the right, so a
    // centred line lies exactly midway between the two.
    TextLayout nearLayout = kLayout;
    nearLayout.horizontal = TextAlignment::Near;
    TextLayout farLayout = kLayout;
    farLayout.horizontal = TextAlignment::Far;
    Outline const nearLine = Append(u"KAVRIN", nearLayout);
    Outline const farLine = Append(u"KAVRIN", farLayout);
    ASSERT_EQ(nearLine.points.size(), centred.points.size());
    ASSERT_EQ(farLine.points.size(), centred.points.size());
    for (std::size_t i = 0; i < centred.points.size(); ++i) {
        EXPECT_NEAR(centred.points[i].x, (nearLine.points[i].x + farLine.points[i].x) / 2.0f, kTolerance) << i;
        EXPECT_FLOAT_EQ(centred.points[i].y, nearLine.points[i].y) << i;
    }
    // Padded by 1/6 em: K's left bearing is small but positive.
    float const nearLeft = BoundsOf(nearLine.points, 0, nearLine.points.size()).left;
    EXPECT_GT(nearLeft, kEmSize / 6.0f);
    EXPECT_LT(nearLeft, kEmSize / 6.0f + 0.1f * kEmSize);
}

TEST_F(StringOutline, LineAlignmentPlacesTheLineBox)
{
    struct Row {
        char const* name;
        TextAlignment vertical;
        double lineTop;  // in units of the line height past the rectangle's top, 80 high
    };
    Row const rows[] = {
        {"near: top of rectangle", TextAlignment::Near, 0.0},
        {"center", TextAlignment::Center, (80.0 - lineHeight_) / 2.0},
        {"far: bottom of rectangle", TextAlignment::Far, 80.0 - lineHeight_},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        TextLayout layout = kLayout;
        layout.y = 7;
        layout.vertical = row.vertical;
        Outline const outline = Append(u"KAVRIN", layout);
        EXPECT_NEAR(BoundsOf(outline.points, 0, outline.points.size()).bottom, 7.0 + row.lineTop + ascent_, kTolerance);
    }
}

TEST_F(StringOutline, EveryContourIsOneClosedFigureOfWellFormedSegments)
{
    Outline const outline = Append(u"KAVRIN");
    auto const figures = Figures(outline);
    // K, V, I and N have one contour each; A and R add an inner one, the counter that the
    // even-odd fill leaves open.
    ASSERT_EQ(figures.size(), 8u);
    ASSERT_EQ(outline.types.front(), kPointStart);
    for (auto const& [first, end] : figures) {
        SCOPED_TRACE("figure at " + std::to_string(first));
        ASSERT_GE(end - first, 3u);
        EXPECT_TRUE(outline.types[end - 1] & kPointCloseSubpath);
        std::size_t bezierRun = 0;
        for (std::size_t i = first + 1; i < end; ++i) {
            std::uint8_t const type = outline.types[i] & ~(i + 1 == end ? kPointCloseSubpath : 0);
            ASSERT_TRUE(type == kPointLine || type == kPointBezier)
                << "point " << i << " type " << int(outline.types[i]);
            if (type == kPointBezier) {
                ++bezierRun;
                continue;
            }
            EXPECT_EQ(bezierRun % 3, 0u) << "point " << i;
            bezierRun = 0;
        }
        EXPECT_EQ(bezierRun % 3, 0u);
    }
    for (std::size_t letter : {1u, 4u}) {  // A's and R's contours come second and fifth
        SCOPED_TRACE("counter of figure " + std::to_string(letter));
        auto const [outerFirst, outerEnd] = figures[letter];
        auto const [innerFirst, innerEnd] = figures[letter + 1];
        Bounds const outer = BoundsOf(outline.points, outerFirst, outerEnd);
        Bounds const inner = BoundsOf(outline.points, innerFirst, innerEnd);
        EXPECT_TRUE(outer.Contains(inner) || inner.Contains(outer));
    }
}

TEST_F(StringOutline, CurvesAreTheFontsQuadraticsExactly)
{
    // A cubic raised from a quadratic has both inner points two thirds of the way from their
    // end point towards the one quadratic control point; going back from each end must find
    // the same control point. R's bowl is made of such curves.
    Outline const outline = Append(u"KAVRIN");
    int curves = 0;
    for (std::size_t i = 1; i + 2 < outline.types.size(); ++i) {
        if ((outline.types[i] & ~kPointCloseSubpath) != kPointBezier)
            continue;
        OutlinePoint const from = outline.points[i - 1];
        OutlinePoint const control1 = outline.points[i];
        OutlinePoint const control2 = outline.points[i + 1];
        OutlinePoint const to = outline.points[i + 2];
        EXPECT_NEAR(from.x + 1.5f * (control1.x - from.x), to.x + 1.5f * (control2.x - to.x), kTolerance) << i;
        EXPECT_NEAR(from.y + 1.5f * (control1.y - from.y), to.y + 1.5f * (control2.y - to.y), kTolerance) << i;
        ++curves;
        i += 2;
    }
    EXPECT_GT(curves, 0);
}

TEST_F(StringOutline, LineFeedsBreakLinesAndEachLineIsCentredOnItsOwn)
{
    // Two lines make a block two line heights high, centred: each line is the single-line
    // layout moved up or down by half a line height.
    Outline const first = Append(u"KA");
    Outline const second = Append(u"VRIN");
    for (std::u16string_view text : {std::u16string_view(u"KA\nVRIN"), std::u16string_view(u"KA\r\nVRIN")}) {
        SCOPED_TRACE(text.size());
        Outline const both = Append(text);
        ASSERT_EQ(both.points.size(), first.points.size() + second.points.size());
        for (std::size_t i = 0; i < both.points.size(); ++i) {
            bool const onFirst = i < first.points.size();
            OutlinePoint const single = onFirst ? first.points[i] : second.points[i - first.points.size()];
            EXPECT_FLOAT_EQ(both.points[i].x, single.x) << i;
            EXPECT_NEAR(both.points[i].y, single.y + (onFirst ? -0.5 : 0.5) * lineHeight_, kTolerance) << i;
        }
    }
}

TEST_F(StringOutline, CharactersTheFaceLacksGiveItsNotdefGlyph)
{
    // Neither CJK character is in DejaVu Sans Bold: both come out as the same .notdef box.
    Outline const ideograph = Append(u"\u4E00");
    Outline const kana = Append(u"\u3042");
    ASSERT_FALSE(ideograph.points.empty());
    ASSERT_EQ(ideograph.points.size(), kana.points.size());
    for (std::size_t i = 0; i < kana.points.size(); ++i)
        EXPECT_FLOAT_EQ(ideograph.points[i].x, kana.points[i].x) << i;
}

TEST_F(StringOutline, AppendsAfterWhatThePathHoldsAndAddsNothingForEmptyText)
{
    Outline outline;
    outline.points = {{-1, -1}};
    outline.types = {kPointStart};
    ASSERT_EQ(library_.AppendString(*family_, 0, u"", kEmSize, kLayout, outline.points, outline.types), FontResult::Ok);
    EXPECT_EQ(outline.points.size(), 1u);
    ASSERT_EQ(
        library_.AppendString(*family_, 0, u"K", kEmSize, kLayout, outline.points, outline.types), FontResult::Ok);
    ASSERT_GT(outline.points.size(), 1u);
    EXPECT_EQ(outline.points[0].x, -1.0f);
    EXPECT_EQ(outline.types[1], kPointStart);
}

TEST_F(StringOutline, BadSizesAndLayoutsAreRefusedAndAppendNothing)
{
    float const nan = std::numeric_limits<float>::quiet_NaN();
    float const infinity = std::numeric_limits<float>::infinity();
    struct Row {
        char const* name;
        float emSize;
        TextLayout layout;
        FontStyleBits style;
    };
    TextLayout const r = kLayout;
    Row const rows[] = {
        {"zero size", 0.0f, r, 0},
        {"negative size", -25.0f, r, 0},
        {"NaN size", nan, r, 0},
        {"infinite size", infinity, r, 0},
        {"size whose outlines leave float's range", std::numeric_limits<float>::max(), r, 0},
        {"NaN x", kEmSize, {nan, 0, 160, 80, r.horizontal, r.vertical}, 0},
        {"infinite width", kEmSize, {0, 0, infinity, 80, r.horizontal, r.vertical}, 0},
        {"infinite height", kEmSize, {0, 0, 160, -infinity, r.horizontal, r.vertical}, 0},
        {"unknown alignment", kEmSize, {0, 0, 160, 80, static_cast<TextAlignment>(7), r.vertical}, 0},
        {"unknown style bit", kEmSize, r, 32},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        Outline outline;
        outline.points = {{1, 2}};
        outline.types = {kPointStart};
        EXPECT_EQ(library_.AppendString(
                      *family_, row.style, u"KAVRIN", row.emSize, row.layout, outline.points, outline.types),
            FontResult::Failed);
        EXPECT_EQ(outline.points.size(), 1u);
        EXPECT_EQ(outline.types.size(), 1u);
    }
}

}  // namespace
