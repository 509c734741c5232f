// Under the test fonts without a family named "Arial Black": the family is not found and no
// object is made, the string step adds nothing, and the rest of the figure is drawn as before.

#include "png_file.h"
#include "sheared_figure.h"
#include "test_canvas.h"

#include <gdiplus_objects.h>

#include <gtest/gtest.h>

using namespace test_support;

namespace {

TEST(MissingFont, FamilyIsNotFoundAndNoObjectIsMade)
{
    auto* stale = reinterpret_cast<GpFontFamily*>(0x1);
    GpFontFamily* family = stale;
    EXPECT_EQ(GdipCreateFontFamilyFromName(u"Arial Black", nullptr, &family), FontFamilyNotFound);
    EXPECT_EQ(family, nullptr);

    TGPFontFamily wrapper(u"Arial Black");
    EXPECT_FALSE(wrapper.IsAvailable());
    EXPECT_EQ(wrapper.GetLastStatus(), FontFamilyNotFound);
    // Without a family nothing is asked of the font library; the failure is the caller's.
    EXPECT_EQ(wrapper.GetEmHeight(FontStyleRegular), 0);
    EXPECT_EQ(wrapper.GetLastStatus(), InvalidParameter);
}

TEST(MissingFont, StringWithoutFamilyAddsNothing)
{
    TGPFontFamily family(u"Arial Black");
    TGPStringFormat format;
    TGPGraphicsPath path;
    path.AddRectangle(TGPRect(0, 0, 130, 100));
    path.AddEllipse(TGPRect(0, 0, 130, 100));
    EXPECT_EQ(path.AddString(u"KAVRIN", -1, &family, FontStyleRegular, 25.0f, TGPRect(0, 0, 130, 100), &format),
        InvalidParameter);
    EXPECT_EQ(path.GetPointCount(), 17);
    EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
}

TEST(MissingFont, EverythingButTheWordIsDrawn)
{
    constexpr int kWidth = 344, kHeight = 251, kX = 172, kY = 125;
    TestCanvas canvas(kWidth, kHeight);
    DrawShearedFigure(canvas.Dc(), kWidth, kHeight, 0.0f, 0.0f);
    EXPECT_TRUE(WritePng(canvas.Buffer(), TestOutputDir() + "/figure-without-arial-black.png"));

    // The outline's far corner and edges.
    EXPECT_EQ(canvas.At(kX + 130, kY + 100), kFigureColor);
    EXPECT_EQ(canvas.At(kX + 130, kY + 50), kFigureColor);
    EXPECT_EQ(canvas.At(kX + 65, kY + 100), kFigureColor);
    // A corner region is hatched: both colours within one tile.
    int white = 0, figure = 0;
    for (int y = kY + 2; y < kY + 10; ++y) {
        for (int x = kX + 2; x < kX + 10; ++x) {
            white += canvas.At(x, y) == kWhite;
            figure += canvas.At(x, y) == kFigureColor;
        }
    }
    EXPECT_EQ(white + figure, 64);
    EXPECT_TRUE(white >= 19 && white <= 20) << white;
    // Inside the ellipse, where the word would be, all is white.
    for (int y = kY + 35; y <= kY + 65; ++y)
        for (int x = kX + 20; x <= kX + 110; ++x)
            ASSERT_EQ(canvas.At(x, y), kWhite) << "(" << x << ", " << y << ")";
    // The axes are there.
    EXPECT_EQ(canvas.At(kX, 0), kBlack);
    EXPECT_EQ(canvas.At(0, kY), kBlack);
}

}  // namespace
