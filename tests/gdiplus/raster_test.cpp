// Pixels, probed on small buffers: which pixels a fill and a pen cover, where dashes fall, what
// the hatch looks like and where it is anchored, and that drawing far beyond the buffer stays
// inside it. Expected pixels are worked out by hand from the rules: pixel centres on integer
// coordinates, a centre on an edge belongs to the left/top side, a one-pixel pen is a staircase
// with both end points, dashes are 3 on and 1 off from the first point; a hatch's come from the
// cells recorded from Windows (tests/fixtures/hatch).

#include "gdiplus_test.h"
#include "hatch_cells.h"
#include "test_canvas.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using test_support::GdiplusTest;
using test_support::kBlack;
using test_support::kWhite;
using test_support::TestCanvas;

namespace {

// Draws on a canvas through the flat API; every object is released at the end of the test.
class Raster : public GdiplusTest {
public:
    void TearDown() override
    {
        for (GpPath* p : paths)
            GdipDeletePath(p);
        for (GpPen* p : pens)
            GdipDeletePen(p);
        for (GpHatch* b : brushes)
            GdipDeleteBrush(reinterpret_cast<GpBrush*>(b));
        for (GpMatrix* m : matrices)
            GdipDeleteMatrix(m);
        for (GpGraphics* g : graphics)
            GdipDeleteGraphics(g);
        GdiplusTest::TearDown();
    }

    GpGraphics* Graphics(const TestCanvas& canvas)
    {
        GpGraphics* g = nullptr;
        EXPECT_EQ(GdipCreateFromHDC(canvas.Dc(), &g), Ok);
        graphics.push_back(g);
        return g;
    }

    GpPath* Path(FillMode mode = FillModeAlternate)
    {
        GpPath* p = nullptr;
        EXPECT_EQ(GdipCreatePath(mode, &p), Ok);
        paths.push_back(p);
        return p;
    }

    GpPen* Pen(ARGB color = kBlack, REAL width = 1.0f, Unit unit = UnitWorld)
    {
        GpPen* p = nullptr;
        EXPECT_EQ(GdipCreatePen1(color, width, unit, &p), Ok);
        pens.push_back(p);
        return p;
    }

    GpBrush* Hatch(HatchStyle style, ARGB fore, ARGB back)
    {
        GpHatch* b = nullptr;
        EXPECT_EQ(GdipCreateHatchBrush(style, fore, back, &b), Ok);
        brushes.push_back(b);
        return reinterpret_cast<GpBrush*>(b);
    }

    // Fills the whole canvas with a hatch, black on white.
    void FillWithHatch(const TestCanvas& canvas, HatchStyle style)
    {
        GpPath* p = Path();
        GdipAddPathRectangleI(p, 0, 0, canvas.Width(), canvas.Height());
        ASSERT_EQ(GdipFillPath(Graphics(canvas), Hatch(style, kBlack, kWhite), p), Ok);
    }

    // A hatch whose two colours are the same paints solid.
    GpBrush* Solid(ARGB color) { return Hatch(HatchStyleCross, color, color); }

    GpMatrix* Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
    {
        GpMatrix* m = nullptr;
        EXPECT_EQ(GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &m), Ok);
        matrices.push_back(m);
        return m;
    }

    std::vector<GpGraphics*> graphics;
    std::vector<GpPath*> paths;
    std::vector<GpPen*> pens;
    std::vector<GpHatch*> brushes;
    std::vector<GpMatrix*> matrices;
};

std::string Join(std::initializer_list<const char*> rows)
{
    std::string picture;
    for (const char* row : rows)
        picture += std::string(row) + "\n";
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Fills
// ---------------------------------------------------------------------------------------------

struct FillCase {
    const char* name;
    std::function<void(Raster&, GpGraphics*, GpPath*)> setUp;
    std::string expected;
};

TEST_F(Raster, FillCoversThePixelsWhoseCentresAreInsideWithLeftAndTopEdgesOwning)
{
    const FillCase cases[] = {
        {"integer rectangle (1,0,5,4) covers x 1..5, y 0..3",
            [](Raster&, GpGraphics*, GpPath* p) { GdipAddPathRectangleI(p, 1, 0, 5, 4); },
            Join({".#####..", ".#####..", ".#####..", ".#####..", "........", "........"})},
        {"half-pixel offset: edges between centres",
            [](Raster&, GpGraphics* g, GpPath* p) {
                GdipTranslateWorldTransform(g, 0.5f, 0.5f, MatrixOrderPrepend);
                GdipAddPathRectangleI(p, 1, 0, 5, 4);
            },
            Join({"........", "..#####.", "..#####.", "..#####.", "..#####.", "........"})},
        {"sheared edges through centres: the left one owns them, the right one not",
            [](Raster& t, GpGraphics* g, GpPath* p) {
                GdipSetWorldTransform(g, t.Matrix(1, 0, 1, 1, 0, 0));
                GdipAddPathRectangleI(p, 0, 0, 3, 4);
            },
            Join({"###.....", ".###....", "..###...", "...###..", "........", "........"})},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(8, 6);
        GpGraphics* g = Graphics(canvas);
        GpPath* p = Path();
        c.setUp(*this, g, p);
        ASSERT_EQ(GdipFillPath(g, Solid(kBlack), p), Ok);
        EXPECT_EQ(canvas.Picture(kBlack), c.expected);
    }
}

TEST_F(Raster, AlternateIsEvenOddOverAllFiguresWindingFillsNestedFigures)
{
    struct HoleCase {
        const char* name;
        FillMode mode;
        bool holeFilled;
    };
    const HoleCase cases[] = {
        {"alternate leaves the ellipse and the inner square open", FillModeAlternate, false},
        {"winding fills figures that turn the same way", FillModeWinding, true},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(40, 30);
        GpGraphics* g = Graphics(canvas);
        GpPath* p = Path(c.mode);
        GdipAddPathRectangleI(p, 0, 0, 40, 30);
        GdipAddPathEllipseI(p, 0, 0, 40, 30);
        GdipAddPathRectangleI(p, 16, 11, 8, 8);  // inside the ellipse: a third layer
        ASSERT_EQ(GdipFillPath(g, Solid(kBlack), p), Ok);
        EXPECT_EQ(canvas.At(1, 1), kBlack) << "corner between rectangle and ellipse";
        EXPECT_EQ(canvas.At(38, 28), kBlack) << "opposite corner";
        EXPECT_EQ(canvas.At(8, 15) == kBlack, c.holeFilled) << "inside the ellipse";
        EXPECT_EQ(canvas.At(20, 15), kBlack) << "inside the inner square";
    }
}

// ---------------------------------------------------------------------------------------------
// The one-pixel pen
// ---------------------------------------------------------------------------------------------

struct PenCase {
    const char* name;
    int width, height;
    std::function<void(GpGraphics*, GpPen*, GpPath*)> draw;
    std::string expected;
};

TEST_F(Raster, OnePixelPenIsAStaircaseWithBothEndPoints)
{
    const PenCase cases[] = {
        {"horizontal (0,0)-(10,0) sets 11 pixels", 12, 2,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 0, 0, 10, 0); },
            Join({"###########.", "............"})},
        {"rectangle (1,1,6,4) touches columns 1..7 and rows 1..5", 9, 7,
            [](GpGraphics* g, GpPen* pen, GpPath* p) {
                GdipAddPathRectangleI(p, 1, 1, 6, 4);
                GdipDrawPath(g, pen, p);
            },
            Join({".........", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.", ".#######.", "........."})},
        {"shallow diagonal: one pixel per column", 8, 4,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 0, 0, 6, 3); },
            Join({"#.......", ".##.....", "...##...", ".....##."})},
        {"steep diagonal: one pixel per row", 3, 7,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 0, 0, 2, 6); },
            Join({"#..", "#..", ".#.", ".#.", ".#.", "..#", "..#"})},
        {"45 degrees: single diagonal, no doubled pixels", 5, 5,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 4, 0, 0, 4); },
            Join({"....#", "...#.", "..#..", ".#...", "#...."})},
        {"halfway between rows rounds down the page: (0,0)-(6,1)", 7, 2,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 0, 0, 6, 1); },
            Join({"###....", "...####"})},
        {"and the same drawn the other way: (6,1)-(0,0)", 7, 2,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 6, 1, 0, 0); },
            Join({"###....", "...####"})},
        {"a single point is one pixel", 3, 3,
            [](GpGraphics* g, GpPen* pen, GpPath*) { GdipDrawLineI(g, pen, 1, 1, 1, 1); }, Join({"...", ".#.", "..."})},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(c.width, c.height);
        c.draw(Graphics(canvas), Pen(), Path());
        EXPECT_EQ(canvas.Picture(kBlack), c.expected);
    }
}

// A one-pixel closed staircase: every pixel has exactly two of its eight neighbours set, so
// there are neither gaps nor doubled corners.
void ExpectSimpleClosedStaircase(const TestCanvas& canvas)
{
    int pixels = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) != kBlack)
                continue;
            ++pixels;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && x + dx >= 0 && y + dy >= 0 && x + dx < canvas.Width() && y + dy < canvas.Height())
                        neighbours += canvas.At(x + dx, y + dy) == kBlack;
            EXPECT_EQ(neighbours, 2) << "at (" << x << ", " << y << ")\n" << canvas.Picture(kBlack);
            if (neighbours != 2)
                return;
        }
    }
    EXPECT_GT(pixels, 20);
}

TEST_F(Raster, CurvesAreOnePixelStaircasesToo)
{
    struct CurveCase {
        const char* name;
        REAL m[6];
    };
    const CurveCase cases[] = {
        {"ellipse", {1, 0, 0, 1, 0, 0}},
        {"sheared ellipse", {1, 0, 0.75f, 1, 0, 0}},
        {"steeply sheared ellipse", {1, 0.6f, -0.4f, 1, 12, 4}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(90, 90);
        GpGraphics* g = Graphics(canvas);
        GpPath* p = Path();
        GdipAddPathEllipseI(p, 3, 3, 44, 36);
        GdipTransformPath(p, Matrix(c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]));
        ASSERT_EQ(GdipDrawPath(g, Pen(), p), Ok);
        ExpectSimpleClosedStaircase(canvas);
    }
}

TEST_F(Raster, OutlineRunsAlongTheFillsEdges)
{
    // The outline of an ellipse lies on the fill's boundary: every outline pixel is a filled
    // pixel or next to one, and every filled pixel next to unfilled space is under the outline
    // or next to it.
    TestCanvas filled(60, 50), outlined(60, 50);
    GpPath* p = Path();
    GdipAddPathEllipseI(p, 5, 5, 48, 38);
    ASSERT_EQ(GdipFillPath(Graphics(filled), Solid(kBlack), p), Ok);
    ASSERT_EQ(GdipDrawPath(Graphics(outlined), Pen(), p), Ok);
    auto near = [](const TestCanvas& canvas, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (canvas.At(x + dx, y + dy) == kBlack)
                    return true;
        return false;
    };
    for (int y = 1; y < 49; ++y) {
        for (int x = 1; x < 59; ++x) {
            if (outlined.At(x, y) == kBlack) {
                EXPECT_TRUE(near(filled, x, y)) << "outline pixel (" << x << ", " << y << ") off the fill";
            }
            bool boundary = filled.At(x, y) == kBlack
                && (filled.At(x - 1, y) != kBlack || filled.At(x + 1, y) != kBlack || filled.At(x, y - 1) != kBlack
                    || filled.At(x, y + 1) != kBlack);
            if (boundary) {
                EXPECT_TRUE(near(outlined, x, y)) << "fill edge (" << x << ", " << y << ") away from the outline";
            }
        }
    }
}

// A path is filled and outlined from one flattening while it stays as it was; any change
// between the two, or another transform or buffer, draws what the path then holds.
TEST_F(Raster, WhatIsDrawnIsThePathAsItIsNow)
{
    // Each case changes something between the fill of the square (1, 1, 3, 3) and its outline.
    const FillCase cases[] = {
        {"nothing", [](Raster&, GpGraphics*, GpPath*) {},
            Join({"..........", ".####.....", ".####.....", ".####.....", ".####.....", ".........."})},
        {"a figure added", [](Raster&, GpGraphics*, GpPath* p) { GdipAddPathRectangleI(p, 6, 1, 2, 2); },
            Join({"..........", ".####.###.", ".####.#.#.", ".####.###.", ".####.....", ".........."})},
        {"the path moved", [](Raster& t, GpGraphics*, GpPath* p) { GdipTransformPath(p, t.Matrix(1, 0, 0, 1, 5, 0)); },
            Join({"..........", ".###..####", ".###..#..#", ".###..#..#", "......####", ".........."})},
        {"the world moved",
            [](Raster&, GpGraphics* g, GpPath*) { GdipTranslateWorldTransform(g, 0, 1, MatrixOrderAppend); },
            Join({"..........", ".###......", ".####.....", ".####.....", ".#..#.....", ".####....."})},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(10, 6);
        GpGraphics* g = Graphics(canvas);
        GpPath* p = Path();
        GdipAddPathRectangleI(p, 1, 1, 3, 3);
        ASSERT_EQ(GdipFillPath(g, Solid(kBlack), p), Ok);
        c.setUp(*this, g, p);
        ASSERT_EQ(GdipDrawPath(g, Pen(), p), Ok);
        EXPECT_EQ(canvas.Picture(kBlack), c.expected);
    }
}

TEST_F(Raster, WidePensStrokeABand)
{
    // A pen three pixels wide along row 5 covers rows 4..6 (flat caps, so x 2..10 only).
    TestCanvas canvas(14, 10);
    ASSERT_EQ(GdipDrawLineI(Graphics(canvas), Pen(kBlack, 3.0f, UnitPixel), 2, 5, 10, 5), Ok);
    for (int y = 3; y <= 7; ++y)
        EXPECT_EQ(canvas.At(6, y) == kBlack, y >= 4 && y <= 6) << "row " << y;
    EXPECT_EQ(canvas.At(0, 5), kWhite);
    EXPECT_EQ(canvas.At(12, 5), kWhite);

    // A one-unit world pen under a threefold world scale is three pixels wide too.
    TestCanvas scaled(14, 10);
    GpGraphics* g = Graphics(scaled);
    ASSERT_EQ(GdipSetWorldTransform(g, Matrix(3, 0, 0, 3, 0, 0)), Ok);
    ASSERT_EQ(GdipDrawLineI(g, Pen(kBlack, 1.0f, UnitWorld), 1, 2, 3, 2), Ok);
    for (int y = 3; y <= 9; ++y)
        EXPECT_EQ(scaled.At(6, y) == kBlack, y >= 5 && y <= 7) << "row " << y;

    // Under a rotation a one-unit pen stays one pixel wide: (0,0)-(10,0) turned by 30 degrees
    // ends at (8.66, 5), one pixel per column 0..9.
    TestCanvas rotated(12, 8);
    GpGraphics* g3 = Graphics(rotated);
    ASSERT_EQ(GdipSetWorldTransform(g3, Matrix(0.8660254f, 0.5f, -0.5f, 0.8660254f, 0, 0)), Ok);
    ASSERT_EQ(GdipDrawLineI(g3, Pen(), 0, 0, 10, 0), Ok);
    EXPECT_EQ(rotated.Count(kBlack), 10) << rotated.Picture(kBlack);
}

// ---------------------------------------------------------------------------------------------
// Dashes
// ---------------------------------------------------------------------------------------------

TEST_F(Raster, DashesStartAtTheFirstPointAlongEitherAxisInEitherDirection)
{
    struct DashCase {
        const char* name;
        GpPoint from, to;
        DashStyle style;
        std::function<bool(int)> drawn;  // by the pixel's distance from the first point
    };
    const DashCase cases[] = {
        {"rightwards", {0, 1}, {22, 1}, DashStyleDash, [](int i) { return i % 4 < 3; }},
        {"leftwards", {22, 1}, {0, 1}, DashStyleDash, [](int i) { return i % 4 < 3; }},
        {"downwards", {1, 0}, {1, 22}, DashStyleDash, [](int i) { return i % 4 < 3; }},
        {"upwards", {1, 22}, {1, 0}, DashStyleDash, [](int i) { return i % 4 < 3; }},
        {"dots", {0, 1}, {22, 1}, DashStyleDot, [](int i) { return i % 2 == 0; }},
        {"dash dot", {0, 1}, {22, 1}, DashStyleDashDot, [](int i) { return i % 6 < 3 || i % 6 == 4; }},
    };
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(24, 24);
        GpPen* pen = Pen();
        ASSERT_EQ(GdipSetPenDashStyle(pen, c.style), Ok);
        ASSERT_EQ(GdipDrawLineI(Graphics(canvas), pen, c.from.X, c.from.Y, c.to.X, c.to.Y), Ok);
        int length = std::abs(c.to.X - c.from.X) + std::abs(c.to.Y - c.from.Y);
        int stepX = (c.to.X > c.from.X) - (c.to.X < c.from.X), stepY = (c.to.Y > c.from.Y) - (c.to.Y < c.from.Y);
        for (int i = 0; i <= length; ++i)
            EXPECT_EQ(canvas.At(c.from.X + i * stepX, c.from.Y + i * stepY) == kBlack, c.drawn(i)) << "pixel " << i;
        EXPECT_EQ(canvas.Count(kBlack), [&] {
            int n = 0;
            for (int i = 0; i <= length; ++i)
                n += c.drawn(i);
            return n;
        }());
    }
}

TEST_F(Raster, DashesRunOnAroundTheCornersOfAFigure)
{
    TestCanvas canvas(10, 8);
    GpPen* pen = Pen();
    GdipSetPenDashStyle(pen, DashStyleDash);
    GpPath* p = Path();
    GdipAddPathRectangleI(p, 0, 0, 8, 6);
    ASSERT_EQ(GdipDrawPath(Graphics(canvas), pen, p), Ok);
    // Clockwise from the top-left corner, which is drawn once.
    std::vector<GpPoint> perimeter;
    for (int x = 0; x <= 8; ++x)
        perimeter.push_back({x, 0});
    for (int y = 1; y <= 6; ++y)
        perimeter.push_back({8, y});
    for (int x = 7; x >= 0; --x)
        perimeter.push_back({x, 6});
    for (int y = 5; y >= 1; --y)
        perimeter.push_back({0, y});
    for (std::size_t i = 0; i < perimeter.size(); ++i)
        EXPECT_EQ(canvas.At(perimeter[i].X, perimeter[i].Y) == kBlack, i % 4 < 3)
            << "pixel " << i << " at (" << perimeter[i].X << ", " << perimeter[i].Y << ")";
}

// ---------------------------------------------------------------------------------------------
// Hatches
// ---------------------------------------------------------------------------------------------

// The colour each mark of the recorded cells takes, black on white.
std::uint32_t BlackOnWhite(char mark)
{
    switch (mark) {
    case '#':
        return kBlack;
    case 'l':
        return 0xFFBFBFBF;
    case 'd':
        return 0xFF151515;
    default:
        return kWhite;
    }
}

// Every pixel of the canvas against the recorded cell repeated from the device's (0, 0), where
// the canvas is not still `untouched`; returns how many pixels were painted.
int ExpectTheCell(const TestCanvas& canvas, const test_support::HatchCell& cell,
    std::uint32_t (*colorOf)(char) = BlackOnWhite, std::uint32_t untouched = 0)
{
    int painted = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            if (untouched && canvas.At(x, y) == untouched)
                continue;
            ++painted;
            EXPECT_EQ(canvas.At(x, y), colorOf(cell.MarkAt(x, y)))
                << cell.name << " at (" << x << ", " << y << "), mark '" << cell.MarkAt(x, y) << "'";
        }
    return painted;
}

const test_support::HatchCell& ThirtyPercent() { return test_support::RecordedHatchCells()[HatchStyle30Percent]; }

TEST_F(Raster, EveryHatchStyleDrawsTheCellWindowsDraws)
{
    const auto& cells = test_support::RecordedHatchCells();
    ASSERT_EQ(int(cells.size()), HatchStyleTotal);
    for (const test_support::HatchCell& cell : cells) {
        SCOPED_TRACE(cell.name);
        TestCanvas canvas(16, 16);
        FillWithHatch(canvas, HatchStyle(cell.style));
        ExpectTheCell(canvas, cell);
    }
}

TEST_F(Raster, HatchIsFixedToTheDeviceWhateverTheTransforms)
{
    struct AnchorCase {
        const char* name;
        REAL world[6];
        REAL path[6];
    };
    const AnchorCase cases[] = {
        {"figure starting off the tile grid", {1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 3, 5}},
        {"world translation", {1, 0, 0, 1, 3, 5}, {1, 0, 0, 1, 0, 0}},
        {"world shear and scale", {1.5f, 0.7f, -0.4f, 1.2f, 11, 2}, {1, 0, 0, 1, 0, 0}},
        {"path shear", {1, 0, 0, 1, 0, 0}, {1, 3, 0.75f, 1, 1, 1}},
        {"both", {1, 0, 0, 1, 7, 1}, {1, -3, 3, 1, 0, 0}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(40, 40, 0xFF808080);
        GpGraphics* g = Graphics(canvas);
        GdipSetWorldTransform(g, Matrix(c.world[0], c.world[1], c.world[2], c.world[3], c.world[4], c.world[5]));
        GpPath* p = Path();
        GdipAddPathRectangleI(p, 0, 0, 20, 20);
        GdipTransformPath(p, Matrix(c.path[0], c.path[1], c.path[2], c.path[3], c.path[4], c.path[5]));
        ASSERT_EQ(GdipFillPath(g, Hatch(HatchStyle30Percent, kBlack, kWhite), p), Ok);
        EXPECT_GT(ExpectTheCell(canvas, ThirtyPercent(), BlackOnWhite, 0xFF808080), 100);
    }
}

// A hatched run of any length, from any cell on, and one that ends at the buffer's right edge,
// takes the cells of its own pixels and touches no pixel beside it: runs are written in blocks
// of several pixels, so a block one pixel long or one cell off shows here.
TEST_F(Raster, HatchedRunsOfEveryLengthCoverTheirOwnPixelsOnly)
{
    constexpr std::uint32_t kGrey = 0xFF808080;
    constexpr int kWidth = 24;
    for (int length = 1; length <= 17; ++length)
        for (int left : {0, 1, 3, 5, 7, kWidth - length}) {
            SCOPED_TRACE(testing::Message() << "pixels " << left << " to " << left + length - 1);
            TestCanvas canvas(kWidth, 2, kGrey);
            GpPath* run = Path();
            GdipAddPathRectangleI(run, left, 0, length, 2);
            ASSERT_EQ(GdipFillPath(Graphics(canvas), Hatch(HatchStyle30Percent, kBlack, kWhite), run), Ok);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const bool inside = x >= left && x < left + length;
                    ASSERT_EQ(canvas.At(x, y), inside ? BlackOnWhite(ThirtyPercent().MarkAt(x, y)) : kGrey)
                        << "at (" << x << ", " << y << ")";
                }
        }
}

// The blends mix the two colours per channel, alpha included: black on a transparent
// background, over white, comes out as the same greys as black on white, and the background
// pixels leave the white alone.
TEST_F(Raster, BlendsMixAlphaToo)
{
    TestCanvas canvas(16, 16);
    GpPath* square = Path();
    GdipAddPathRectangleI(square, 0, 0, 16, 16);
    ASSERT_EQ(GdipFillPath(Graphics(canvas), Hatch(HatchStyleDiagonalCross, kBlack, 0x00000000), square), Ok);
    ExpectTheCell(canvas, test_support::RecordedHatchCells()[HatchStyleDiagonalCross]);
}

// Translucent colours are blended over what the buffer holds (source-over, premultiplied), on
// the paths that write opaque colours straight into the buffer. Over white, half-transparent
// black gives 0x7F grey, half-transparent red 0xFF red with 0x7F green and blue.
TEST_F(Raster, TranslucentColoursBlendOverWhatIsThere)
{
    TestCanvas hatched(16, 16);
    GpPath* square = Path();
    GdipAddPathRectangleI(square, 0, 0, 16, 16);
    ASSERT_EQ(GdipFillPath(Graphics(hatched), Hatch(HatchStyle30Percent, 0x80000000, 0x00000000), square), Ok);
    ExpectTheCell(hatched, ThirtyPercent(), [](char mark) { return mark == '#' ? 0xFF7F7F7Fu : kWhite; });

    TestCanvas stroked(8, 3);
    ASSERT_EQ(GdipDrawLineI(Graphics(stroked), Pen(0x80FF0000), 0, 1, 6, 1), Ok);
    EXPECT_EQ(stroked.Count(0xFFFF7F7Fu), 7) << "the line's seven pixels, blended";
    EXPECT_EQ(stroked.Count(kWhite), 24 - 7);
}

// ---------------------------------------------------------------------------------------------
// Clipping at the buffer's edges
// ---------------------------------------------------------------------------------------------

TEST_F(Raster, ShearedRectanglesAreClippedAtTheBufferEdges)
{
    struct ShearCase {
        const char* name;
        REAL xAdd, yAdd;
    };
    const ShearCase cases[] = {
        {"+3, +3", 3, 3},
        {"-3, +3", -3, 3},
        {"+3, -3", 3, -3},
        {"-3, -3", -3, -3},
        {"+3, 0", 3, 0},
        {"0, -3", 0, -3},
    };
    for (const ShearCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(41, 31);
        GpGraphics* g = Graphics(canvas);
        GdipTranslateWorldTransform(g, 20, 15, MatrixOrderPrepend);
        GpPath* p = Path();
        GdipAddPathRectangleI(p, 0, 0, 70, 50);
        GdipTransformPath(p, Matrix(1, c.yAdd, c.xAdd, 1, 0, 0));
        ASSERT_EQ(GdipFillPath(g, Solid(kBlack), p), Ok);
        EXPECT_TRUE(canvas.SentinelsIntact());

        // A pixel is filled exactly when its centre lies in the parallelogram: solve
        // centre - (20, 15) = u (1, yAdd) + v (xAdd, 1). Centres on an edge are left out here.
        double det = 1.0 - double(c.xAdd) * c.yAdd;
        constexpr double kEdge = 1e-9;
        int inside = 0;
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 41; ++x) {
                double px = x - 20, py = y - 15;
                double u = (px - c.xAdd * py) / det, v = (py - c.yAdd * px) / det;
                bool in = u > kEdge && u < 70 - kEdge && v > kEdge && v < 50 - kEdge;
                bool out = u < -kEdge || u > 70 + kEdge || v < -kEdge || v > 50 + kEdge;
                inside += in;
                if (in || out) {
                    EXPECT_EQ(canvas.At(x, y), in ? kBlack : kWhite) << "(" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_GT(inside, 20);
        EXPECT_TRUE(canvas.SentinelsIntact());

        // The edges through the corner at the centre are outlined right up to the buffer's
        // edge, where they leave it.
        ASSERT_EQ(GdipDrawPath(g, Pen(0xFFFF0000), p), Ok);
        EXPECT_GT(canvas.Count(0xFFFF0000), 30);
    }
}

TEST_F(Raster, CoordinatesFarBeyondTheBufferAreClippedNotWrapped)
{
    TestCanvas canvas(16, 8);
    GpGraphics* g = Graphics(canvas);
    // A line from far left to far right covers its whole row, and keeps its dash phase.
    GpPen* pen = Pen();
    ASSERT_EQ(GdipDrawLine(g, pen, -1e30f, 2, 1e30f, 2), Ok);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(canvas.At(x, 2), kBlack) << x;
    GdipSetPenDashStyle(pen, DashStyleDash);
    ASSERT_EQ(GdipDrawLine(g, pen, -4e6f, 5, 4e6f, 5), Ok);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(canvas.At(x, 5) == kBlack, (x + 4000000) % 4 < 3) << x;

    // A rectangle and an ellipse thousands of times the buffer's size fill all of it.
    TestCanvas big(16, 8);
    GpGraphics* g2 = Graphics(big);
    GpPath* p = Path(FillModeWinding);
    GdipAddPathRectangleI(p, -1000000000, -1000000000, 2000000000, 2000000000);
    GdipAddPathEllipseI(p, -2000000, -2000000, 4000000, 4000000);
    ASSERT_EQ(GdipFillPath(g2, Solid(kBlack), p), Ok);
    EXPECT_EQ(big.Count(kBlack), 16 * 8);
    ASSERT_EQ(GdipDrawPath(g2, Pen(kWhite), p), Ok);
    EXPECT_EQ(big.Count(kBlack), 16 * 8);
    EXPECT_TRUE(canvas.SentinelsIntact());
    EXPECT_TRUE(big.SentinelsIntact());
}

// A line that crosses the buffer from outside to outside: at every whole coordinate along its
// major axis inside the buffer, the pixel nearest the line, up to the edges it leaves by and no
// further, whichever way it runs; dashes counted from its first point, far outside.
TEST_F(Raster, LinesCrossingTheBufferDrawTheirNearestPixelsUpToItsEdges)
{
    struct CrossingCase {
        const char* name;
        GpPointF from, to;
        DashStyle style;
    };
    const CrossingCase cases[] = {
        {"shallow, rightwards, out through the bottom", {-30.3f, 2.2f}, {45.1f, 17.9f}, DashStyleSolid},
        {"shallow, leftwards", {45.1f, 17.9f}, {-30.3f, 2.2f}, DashStyleSolid},
        {"steep, downwards", {3.3f, -20.6f}, {14.2f, 40.1f}, DashStyleSolid},
        {"steep, upwards", {14.2f, 40.1f}, {3.3f, -20.6f}, DashStyleSolid},
        {"rising leftwards across a corner", {30.6f, -5.2f}, {-8.4f, 21.7f}, DashStyleSolid},
        {"dashed, shallow", {-40, -12}, {60, 38}, DashStyleDash},
        {"dashed, steep, upwards", {21, 50}, {-9, -30}, DashStyleDash},
    };
    constexpr int kWidth = 24, kHeight = 16;
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(kWidth, kHeight);
        GpPen* pen = Pen();
        ASSERT_EQ(GdipSetPenDashStyle(pen, c.style), Ok);
        ASSERT_EQ(GdipDrawLine(Graphics(canvas), pen, c.from.X, c.from.Y, c.to.X, c.to.Y), Ok);

        const bool xMajor = std::fabs(c.to.X - c.from.X) >= std::fabs(c.to.Y - c.from.Y);
        const double m0 = xMajor ? c.from.X : c.from.Y, m1 = xMajor ? c.to.X : c.to.Y;
        const double n0 = xMajor ? c.from.Y : c.from.X, n1 = xMajor ? c.to.Y : c.to.X;
        const int majorExtent = xMajor ? kWidth : kHeight, minorExtent = xMajor ? kHeight : kWidth;
        int expected = 0;
        for (int m = 0; m < majorExtent; ++m) {
            const double n = n0 + (m - m0) * (n1 - n0) / (m1 - m0);
            const int minor = int(std::floor(n + 0.5));
            if (minor < 0 || minor >= minorExtent)
                continue;
            // The dashed cases start on whole pixels, so pixel i of the line is i steps from m0.
            const bool drawn = c.style == DashStyleSolid || int(std::fabs(m - m0)) % 4 < 3;
            expected += drawn;
            EXPECT_EQ(canvas.At(xMajor ? m : minor, xMajor ? minor : m) == kBlack, drawn) << "at " << m;
        }
        EXPECT_GT(expected, 8);
        EXPECT_EQ(canvas.Count(kBlack), expected) << canvas.Picture(kBlack);
        EXPECT_TRUE(canvas.SentinelsIntact());
    }
}

}  // namespace
