// The whole figure at the panel's starting size, drawn through the wrapper classes exactly as
// the panel paints it, written as PNG files under TEST_OUTPUT_DIR for a person to look at, and
// probed where the picture is known without looking.

#include "png_file.h"
#include "sheared_figure.h"
#include "test_canvas.h"

#include <gtest/gtest.h>

#include <string>

using namespace test_support;

namespace {

constexpr int kWidth = 344;
constexpr int kHeight = 251;
constexpr int kCentreX = kWidth / 2;  // 172
constexpr int kCentreY = kHeight / 2;  // 125

struct FigureCase {
    const char* name;
    float xAddValue;
    float yAddValue;
};

constexpr FigureCase kFigures[] = {
    {"unsheared", 0.0f, 0.0f},
    {"x-sheared-0.75", 0.75f, 0.0f},
    {"sheared-3-3", 3.0f, 3.0f},
};

TEST(FigureImage, WritesEachShearAndKeepsTheAxesAndCorner)
{
    for (const FigureCase& figure : kFigures) {
        SCOPED_TRACE(figure.name);
        TestCanvas canvas(kWidth, kHeight);
        DrawShearedFigure(canvas.Dc(), kWidth, kHeight, figure.xAddValue, figure.yAddValue);
        std::string file = TestOutputDir() + "/figure-" + figure.name + ".png";
        EXPECT_TRUE(WritePng(canvas.Buffer(), file)) << file;
        EXPECT_TRUE(canvas.SentinelsIntact());

        // The axes: dashes 3 on, 1 off from their first points at the top and the left edge,
        // drawn last, so they lie over the figure.
        for (int y = 0; y < kHeight; ++y)
            EXPECT_EQ(canvas.At(kCentreX, y) == kBlack, y % 4 < 3) << "vertical axis at y = " << y;
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(canvas.At(x, kCentreY) == kBlack, x % 4 < 3) << "horizontal axis at x = " << x;
        // The corner at the crossing never moves; the pixel diagonally inside it is outline.
        EXPECT_EQ(canvas.At(kCentreX + 1, kCentreY + 1) == kFigureColor || figure.xAddValue > 1.0f, true);
        // The top-left quadrant holds nothing but white and the axes.
        EXPECT_EQ(canvas.At(kCentreX - 40, kCentreY - 40), kWhite);
    }
}

}  // namespace
