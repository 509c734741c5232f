// Strings in paths, under the test fonts where a family named "Arial Black" exists: the lookup,
// the metrics, where the glyphs are placed in the layout rectangle, the shape of the outlines
// in the path, and that their counters stay open under the even-odd rule.

#include "gdiplus_test.h"
#include "test_canvas.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using test_support::GdiplusTest;
using test_support::kBlack;
using test_support::kWhite;
using test_support::TestCanvas;

namespace {

// The word: capitals that stand on the baseline, two of them with a counter.
constexpr const WCHAR* kWord = u"RAIN";
constexpr REAL kEmSize = 24.0f;
constexpr GpRect kLayout {0, 0, 160, 80};

struct Ink {
    float left, top, right, bottom;
};

class StringPath : public GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial Black", nullptr, &family), Ok);
        ASSERT_EQ(GdipCreateStringFormat(0, 0, &format), Ok);
    }

    void TearDown() override
    {
        GdipDeleteStringFormat(format);
        GdipDeleteFontFamily(family);
        GdiplusTest::TearDown();
    }

    // The outline points of the word laid out in kLayout with the given alignments.
    std::vector<GpPointF> Word(StringAlignment horizontal, StringAlignment vertical)
    {
        GdipSetStringFormatAlign(format, horizontal);
        GdipSetStringFormatLineAlign(format, vertical);
        return Outline(kWord, kEmSize, kLayout);
    }

    std::vector<GpPointF> Outline(const WCHAR* text, REAL emSize, const GpRect& layout)
    {
        GpPath* path = nullptr;
        GdipCreatePath(FillModeAlternate, &path);
        EXPECT_EQ(GdipAddPathStringI(path, text, -1, family, FontStyleRegular, emSize, &layout, format), Ok);
        INT count = 0;
        GdipGetPointCount(path, &count);
        std::vector<GpPointF> points(count);
        if (count > 0)
            GdipGetPathPoints(path, points.data(), count);
        GdipDeletePath(path);
        return points;
    }

    static Ink InkOf(const std::vector<GpPointF>& points)
    {
        Ink ink {1e9f, 1e9f, -1e9f, -1e9f};
        for (GpPointF p : points)
            ink = {
                std::min(ink.left, p.X), std::min(ink.top, p.Y), std::max(ink.right, p.X), std::max(ink.bottom, p.Y)};
        return ink;
    }

    // A metric of the regular face, in world units at kEmSize.
    float Scaled(GpStatus(WINGDIPAPI* metric)(const GpFontFamily*, INT, UINT16*))
    {
        UINT16 emHeight = 0, value = 0;
        EXPECT_EQ(GdipGetEmHeight(family, FontStyleRegular, &emHeight), Ok);
        EXPECT_EQ(metric(family, FontStyleRegular, &value), Ok);
        return value * kEmSize / emHeight;
    }

    GpFontFamily* family = nullptr;
    GpStringFormat* format = nullptr;
};

TEST_F(StringPath, FamilyIsFoundCaseInsensitivelyAndReportsItsInstalledName)
{
    GpFontFamily* other = nullptr;
    ASSERT_EQ(GdipCreateFontFamilyFromName(u"aRIAL bLACK", nullptr, &other), Ok);
    WCHAR name[LF_FACESIZE] {};
    ASSERT_EQ(GdipGetFamilyName(other, name, 0), Ok);
    EXPECT_EQ(std::u16string(name), u"Arial Black");
    GdipDeleteFontFamily(other);

    UINT16 em = 0, ascent = 0, descent = 0, spacing = 0;
    ASSERT_EQ(GdipGetEmHeight(family, FontStyleRegular, &em), Ok);
    ASSERT_EQ(GdipGetCellAscent(family, FontStyleRegular, &ascent), Ok);
    ASSERT_EQ(GdipGetCellDescent(family, FontStyleRegular, &descent), Ok);
    ASSERT_EQ(GdipGetLineSpacing(family, FontStyleRegular, &spacing), Ok);
    EXPECT_GT(em, 0);
    EXPECT_GT(ascent, 0);
    EXPECT_GE(spacing, ascent + descent);
}

TEST_F(StringPath, BaselineLiesWhereTheFacesMetricsPutIt)
{
    // The word's letters all stand on the baseline, so their lowest point is the baseline.
    float lineHeight = Scaled(GdipGetLineSpacing), ascent = Scaled(GdipGetCellAscent);
    struct BaselineCase {
        const char* name;
        StringAlignment lineAlignment;
        float baseline;
    };
    const BaselineCase cases[] = {
        {"near: the line box at the top", StringAlignmentNear, ascent},
        {"centre: the line box centred", StringAlignmentCenter, (kLayout.Height - lineHeight) / 2 + ascent},
        {"far: the line box at the bottom", StringAlignmentFar, kLayout.Height - lineHeight + ascent},
    };
    for (const BaselineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ink ink = InkOf(Word(StringAlignmentCenter, c.lineAlignment));
        EXPECT_NEAR(ink.bottom, c.baseline, 0.05f);
    }
}

TEST_F(StringPath, CentredWordSitsMidwayBetweenTheNearAndFarPlacements)
{
    // Near puts the line's advance 1/6 em in from the left, far 1/6 em in from the right;
    // centred lies exactly halfway, whatever the glyphs' side bearings.
    Ink nearInk = InkOf(Word(StringAlignmentNear, StringAlignmentNear));
    Ink farInk = InkOf(Word(StringAlignmentFar, StringAlignmentFar));
    Ink centred = InkOf(Word(StringAlignmentCenter, StringAlignmentCenter));
    EXPECT_NEAR(centred.left, (nearInk.left + farInk.left) / 2, 1e-3f);
    EXPECT_NEAR(centred.right, (nearInk.right + farInk.right) / 2, 1e-3f);
    EXPECT_NEAR(centred.top, (nearInk.top + farInk.top) / 2, 1e-3f);
    EXPECT_NEAR(centred.bottom, (nearInk.bottom + farInk.bottom) / 2, 1e-3f);
    EXPECT_GT(nearInk.left, kEmSize / 6);
    EXPECT_LT(farInk.right, kLayout.Width - kEmSize / 6);
    // And so the ink is centred to within the side bearings of R and N.
    EXPECT_NEAR((centred.left + centred.right) / 2, kLayout.Width / 2.0f, 1.5f);
}

TEST_F(StringPath, EachStringSizeAndPlaceHasItsOwnOutlineWhateverCameBefore)
{
    // The engine keeps the last string's outline for the next paint; nothing else may reuse it.
    const std::vector<GpPointF> first = Outline(kWord, kEmSize, kLayout);
    const GpRect elsewhere {kLayout.X + 7, kLayout.Y - 3, kLayout.Width, kLayout.Height};
    const std::vector<GpPointF> others[] = {
        Outline(u"RAIM", kEmSize, kLayout), Outline(kWord, kEmSize * 2, kLayout), Outline(kWord, kEmSize, elsewhere)};
    for (const std::vector<GpPointF>& other : others) {
        ASSERT_FALSE(other.empty());
        EXPECT_FALSE(other.size() == first.size()
            && std::equal(other.begin(), other.end(), first.begin(),
                [](GpPointF a, GpPointF b) { return a.X == b.X && a.Y == b.Y; }));
    }
    const std::vector<GpPointF> again = Outline(kWord, kEmSize, kLayout);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(again[i].X == first[i].X && again[i].Y == first[i].Y) << "point " << i;
}

TEST_F(StringPath, OutlinesAreClosedFiguresAfterTheOthersAndFollowTheTransform)
{
    GpPath* path = nullptr;
    ASSERT_EQ(GdipCreatePath(FillModeAlternate, &path), Ok);
    GdipAddPathRectangleI(path, 2, 2, 20, 10);
    GdipAddPathEllipseI(path, 30, 2, 20, 10);
    GdipSetStringFormatAlign(format, StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format, StringAlignmentCenter);
    ASSERT_EQ(GdipAddPathStringI(path, kWord, -1, family, FontStyleRegular, kEmSize, &kLayout, format), Ok);
    INT count = 0;
    GdipGetPointCount(path, &count);
    ASSERT_GT(count, 17 + 4 * 4);
    std::vector<GpPointF> points(count);
    std::vector<BYTE> types(count);
    GdipGetPathPoints(path, points.data(), count);
    GdipGetPathTypes(path, types.data(), count);

    // After the rectangle and the ellipse: figures that start with a Start point, continue with
    // lines or Beziers in threes, and end closed.
    EXPECT_EQ(types[17], PathPointTypeStart);
    EXPECT_EQ(types[count - 1] & PathPointTypeCloseSubpath, PathPointTypeCloseSubpath);
    int figures = 0, bezierRun = 0;
    for (INT i = 17; i < count; ++i) {
        BYTE kind = types[i] & PathPointTypePathTypeMask;
        if (kind == PathPointTypeStart) {
            ++figures;
            EXPECT_EQ(types[i - 1] & PathPointTypeCloseSubpath, PathPointTypeCloseSubpath) << "point " << i;
        }
        EXPECT_TRUE(kind == PathPointTypeStart || kind == PathPointTypeLine || kind == PathPointTypeBezier);
        bezierRun = kind == PathPointTypeBezier ? bezierRun + 1 : 0;
        if (kind != PathPointTypeBezier || (types[i] & PathPointTypeCloseSubpath) || i + 1 == count
            || (types[i + 1] & PathPointTypePathTypeMask) != PathPointTypeBezier) {
            EXPECT_EQ(bezierRun % 3, 0) << "Bezier run ending at point " << i;
            bezierRun = 0;
        }
    }
    // One contour per letter at least, and two more for the counters of R and A.
    EXPECT_GE(figures, 6);

    GpMatrix* shear = nullptr;
    GdipCreateMatrix2(1, 0, 0.5f, 1, 0, 0, &shear);
    ASSERT_EQ(GdipTransformPath(path, shear), Ok);
    std::vector<GpPointF> sheared(count);
    GdipGetPathPoints(path, sheared.data(), count);
    for (INT i = 17; i < count; ++i) {
        EXPECT_NEAR(sheared[i].X, points[i].X + 0.5f * points[i].Y, 1e-3f);
        EXPECT_EQ(sheared[i].Y, points[i].Y);
    }
    GdipDeleteMatrix(shear);
    GdipDeletePath(path);
}

// The white regions that no path through white pixels (4-connected) joins to the buffer's
// border.
int EnclosedWhiteRegions(const TestCanvas& canvas)
{
    int w = canvas.Width(), h = canvas.Height();
    std::vector<int> region(std::size_t(w) * h, -1);
    int regions = 0;
    int enclosed = 0;
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            if (canvas.At(sx, sy) != kWhite || region[sy * w + sx] >= 0)
                continue;
            bool touchesBorder = false;
            std::vector<std::pair<int, int>> stack {{sx, sy}};
            region[sy * w + sx] = regions;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                touchesBorder = touchesBorder || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (auto [dx, dy] : steps) {
                    int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && region[ny * w + nx] < 0
                        && canvas.At(nx, ny) == kWhite) {
                        region[ny * w + nx] = regions;
                        stack.push_back({nx, ny});
                    }
                }
            }
            ++regions;
            enclosed += !touchesBorder;
        }
    }
    return enclosed;
}

TEST_F(StringPath, GlyphCountersStayOpenUnderEvenOdd)
{
    GdipSetStringFormatAlign(format, StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format, StringAlignmentCenter);
    GpHatch* solid = nullptr;
    GdipCreateHatchBrush(HatchStyleCross, kBlack, kBlack, &solid);
    struct CounterCase {
        const char* name;
        bool withFigure;
        REAL emSize;
        int enclosed;
    };
    const CounterCase cases[] = {
        {"the word alone: the counters of R and A", false, 40.0f, 2},
        // The ellipse's inside reaches the buffer's edge at the right middle, so only the
        // counters are enclosed.
        {"inside an ellipse inside a rectangle: filled again, counters open", true, kEmSize, 2},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(kLayout.Width, kLayout.Height);
        GpGraphics* graphics = nullptr;
        GdipCreateFromHDC(canvas.Dc(), &graphics);
        GpPath* path = nullptr;
        GdipCreatePath(FillModeAlternate, &path);
        if (c.withFigure) {
            GdipAddPathRectangleI(path, 0, 0, kLayout.Width, kLayout.Height);
            GdipAddPathEllipseI(path, 0, 0, kLayout.Width, kLayout.Height);
        }
        ASSERT_EQ(GdipAddPathStringI(path, kWord, -1, family, FontStyleRegular, c.emSize, &kLayout, format), Ok);
        ASSERT_EQ(GdipFillPath(graphics, reinterpret_cast<GpBrush*>(solid), path), Ok);
        EXPECT_EQ(EnclosedWhiteRegions(canvas), c.enclosed) << canvas.Picture(kBlack);
        GdipDeletePath(path);
        GdipDeleteGraphics(graphics);
    }
    GdipDeleteBrush(reinterpret_cast<GpBrush*>(solid));
}

}  // namespace
