// The wrapper classes over the system's gdiplus.dll: GDI+ already runs when main starts (the
// wrapper module's static session), and each object keeps its last failing status by the rules
// whatever the library behind the flat API. Only statuses that GDI+ documents are asserted.

#include <degenerate_calls.h>
#include <ellipse_points.h>
#include <gdiplus_objects.h>
#include <hatch_cells.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(GdiplusDll, RunsBeforeMainWithoutAnyStartupOfTheTest)
{
    GpMatrix* matrix = nullptr;
    EXPECT_EQ(GdipCreateMatrix(&matrix), Ok);
    EXPECT_EQ(GdipDeleteMatrix(matrix), Ok);
}

TEST(GdiplusDll, AFailedConstructionIsKeptAndReadingResetsIt)
{
    TGPFontFamily family(u"No Such Family Anywhere");
    EXPECT_FALSE(family.IsAvailable());
    EXPECT_EQ(family.GetLastStatus(), FontFamilyNotFound);
    EXPECT_EQ(family.GetLastStatus(), Ok);
}

TEST(GdiplusDll, ASuccessDoesNotHideAnEarlierFailure)
{
    TGPGraphicsPath path(FillModeAlternate);
    const TGPRect rect(0, 0, 130, 100);
    EXPECT_EQ(path.AddString(u"KAVRIN", -1, nullptr, FontStyleRegular, 25.0f, rect, nullptr), InvalidParameter);
    EXPECT_EQ(path.AddRectangle(rect), Ok);
    EXPECT_EQ(path.GetPointCount(), 4);
    EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(path.GetLastStatus(), Ok);
}

TEST(GdiplusDll, EachObjectKeepsItsOwn)
{
    TGPGraphicsPath failing;
    TGPMatrix matrix;
    failing.AddString(nullptr, -1, nullptr, 0, 25.0f, TGPRect(0, 0, 1, 1), nullptr);
    EXPECT_EQ(matrix.SetElements(1, 0.5f, 0.25f, 1, 0, 0), Ok);
    EXPECT_EQ(failing.Transform(&matrix), Ok);
    EXPECT_EQ(matrix.GetLastStatus(), Ok);
    EXPECT_EQ(failing.GetLastStatus(), InvalidParameter);
}

TEST(GdiplusDll, AGraphicsWithoutADeviceContextRefusesItsMethods)
{
    TGPGraphics graphics(nullptr);
    EXPECT_EQ(graphics.GetLastStatus(), OutOfMemory);
    EXPECT_EQ(graphics.TranslateTransform(1.0f, 2.0f), InvalidParameter);
    EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
}

// The same table the engine's tests run: the library gives the answers recorded from Windows.
TEST(GdiplusDll, AnswersDegenerateArgumentsAsWindowsDoes)
{
    HDC dc = CreateMemoryDC(8, 8);
    ASSERT_NE(dc, nullptr);
    test_support::FlatObjects objects;
    ASSERT_EQ(objects.Create(dc), Ok);
    test_support::ExpectWindowsAnswers(objects);
    EXPECT_EQ(objects.Delete(), std::vector<GpStatus>(7, Ok));
    DeleteMemoryDC(dc);
}

// The fixture the engine's ellipse is held to is what the library adds now.
TEST(GdiplusDll, AddsTheRecordedEllipses) { test_support::ExpectRecordedEllipses(); }

TEST(GdiplusDll, ShearsPathPointsAsTheMatrixSays)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRect(0, 0, 130, 100));
    TGPMatrix matrix;
    matrix.SetElements(1.0f, -0.5f, 1.0f, 1.0f, 0.0f, 0.0f);
    ASSERT_EQ(path.Transform(&matrix), Ok);
    GpPointF points[4] {};
    ASSERT_EQ(path.GetPathPoints(points, 4), Ok);
    const GpPointF expected[] = {{0, 0}, {130, -65}, {230, 35}, {100, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(points[i].X, expected[i].X) << i;
        EXPECT_FLOAT_EQ(points[i].Y, expected[i].Y) << i;
    }
}

// A 16 x 16 memory device context filled with a path, through the wrapper classes; the pixels'
// colours without their alpha byte, [y][x].
std::vector<std::vector<std::uint32_t>> FillSquare(TGPBrush& brush)
{
    HDC dc = CreateMemoryDC(20, 20);
    EXPECT_NE(dc, nullptr);
    {
        TGPGraphics graphics(dc);
        EXPECT_EQ(graphics.GetLastStatus(), Ok);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRect(0, 0, 16, 16));
        EXPECT_EQ(graphics.FillPath(&brush, &path), Ok);
    }
    GdiPixelBuffer pixels {};
    EXPECT_TRUE(GetDCPixelBuffer(dc, &pixels));
    std::vector<std::vector<std::uint32_t>> colors(20, std::vector<std::uint32_t>(20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            colors[y][x] = reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride)[x] & 0xFFFFFF;
    DeleteMemoryDC(dc);
    return colors;
}

// The library draws the cells recorded from Windows' own, black on white, fixed to the device.
// Compared as pictures of marks, so that a failure shows both.
TEST(GdiplusDll, DrawsTheRecordedHatchCells)
{
    const auto& cells = test_support::RecordedHatchCells();
    ASSERT_EQ(int(cells.size()), HatchStyleTotal);
    // Wine's gdiplus.dll draws the dark blend 0x161616, one step from Windows' 0x151515.
    auto markOf = [](std::uint32_t color) {
        switch (color) {
        case 0x000000:
            return '#';
        case 0xFFFFFF:
            return '.';
        case 0xBFBFBF:
            return 'l';
        case 0x151515:
        case 0x161616:
            return 'd';
        default:
            return '?';
        }
    };
    for (const test_support::HatchCell& cell : cells) {
        SCOPED_TRACE(cell.name);
        TGPHatchBrush brush(HatchStyle(cell.style), 0xFF000000, 0xFFFFFFFF);
        const auto colors = FillSquare(brush);
        std::string drawn = "\n", expected = "\n";
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                drawn += markOf(colors[y][x]);
                expected += cell.MarkAt(x, y);
            }
            drawn += '\n';
            expected += '\n';
        }
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(colors[18][18], 0u) << "nothing drawn outside the path";
    }
}

}  // namespace
