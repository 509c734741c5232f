// The wrapper classes over the system's gdiplus.dll: GDI+ already runs when main starts (the
// wrapper module's static session), and each object keeps its last failing status by the rules
// whatever the library behind the flat API. Only statuses that GDI+ documents are asserted.

#include <gdiplus_objects.h>

#include <gtest/gtest.h>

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
    EXPECT_NE(graphics.GetLastStatus(), Ok);
    EXPECT_EQ(graphics.TranslateTransform(1.0f, 2.0f), InvalidParameter);
    EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
}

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

TEST(GdiplusDll, DrawsIntoAMemoryDeviceContext)
{
    HDC dc = CreateMemoryDC(40, 30);
    ASSERT_NE(dc, nullptr);
    {
        TGPGraphics graphics(dc);
        ASSERT_EQ(graphics.GetLastStatus(), Ok);
        TGPHatchBrush brush(HatchStyle30Percent, 0xFFFFFFFF, 0xFF004080);
        TGPGraphicsPath path;
        path.AddRectangle(TGPRect(0, 0, 32, 24));
        EXPECT_EQ(graphics.FillPath(&brush, &path), Ok);
    }
    GdiPixelBuffer pixels {};
    ASSERT_TRUE(GetDCPixelBuffer(dc, &pixels));
    auto at = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride)[x] & 0xFFFFFF;
    };
    int white = 0;
    int figure = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            white += at(x, y) == 0xFFFFFF;
            figure += at(x, y) == 0x004080;
            if (x + 8 < 32 && y + 8 < 24) {
                EXPECT_EQ(at(x, y), at(x + 8, y + 8)) << "an 8 x 8 pattern fixed to the device, at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(white + figure, 32 * 24) << "only the hatch's two colours inside";
    // The library's own bits: between the densities of its 25 % and 40 % patterns.
    EXPECT_GE(white, 32 * 24 / 4);
    EXPECT_LE(white, 32 * 24 * 4 / 10);
    const auto* outside = reinterpret_cast<const std::uint32_t*>(pixels.bits + 27 * pixels.stride);
    EXPECT_EQ(outside[36] & 0xFFFFFF, 0u) << "nothing drawn outside the path";
    DeleteMemoryDC(dc);
}

}  // namespace
