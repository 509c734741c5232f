// The panel's picture for screens with a display scale: painted into a buffer of device pixels,
// it must be the picture of scale 1 at the screen's resolution, not an enlargement of it. A
// logical pixel p spans device pixels [p x scale, (p + 1) x scale), so the picture of scale 1
// is probed at the device pixel under the centre of each logical pixel.

#include "panel_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using shear::test::PanelPicture;

constexpr double kScales[] = {1.0, 2.0, 1.5, 1.25};

int DeviceCentre(int logical, double scale) { return int(std::floor((logical + 0.5) * scale)); }

// A picture at a scale, read in the panel's centred logical coordinates.
struct ScaledPicture {
    ScaledPicture(int width, int height, float xAddValue, float yAddValue, double scale)
        : picture(width, height, xAddValue, yAddValue, scale),
          scale(scale),
          halfW(width / 2),
          halfH(height / 2)
    {
        picture.Save(("scaled-" + std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(scale)
            + "-" + std::to_string(xAddValue) + "-" + std::to_string(yAddValue))
                         .c_str());
    }
    std::uint32_t At(int x, int y) const
    {
        return picture.AtPixel(DeviceCentre(halfW + x, scale), DeviceCentre(halfH + y, scale));
    }

    PanelPicture picture;
    double scale;
    int halfW, halfH;
};

std::string ScaleName(double scale) { return "scale " + std::to_string(scale); }

struct Probe {
    int x, y;
    std::uint32_t expect;
    // Beside a slanted edge. The pen is a band as wide as the scale across its direction, where
    // the one-pixel pen steps one pixel per row or column; on a slant the band reaches a little
    // further along a row, into half of the neighbouring device pixel at fractional scales. So
    // these hold at whole scales.
    bool besideSlant = false;
};

struct ShearCase {
    const char* name;
    float xAddValue, yAddValue;
    Probe probes[6];
};

const ShearCase kShears[] = {
    {"unsheared", 0.0f, 0.0f,
        {{130, 100, kFigure}, {131, 100, kWhite}, {130, 101, kWhite}, {0, 99, kFigure}, {-1, 50, kWhite},
            {0, 0, kBlack}}},
    {"x factor 1: corners (230,100) and (100,100)", 1.0f, 0.0f,
        {{230, 100, kFigure}, {100, 100, kFigure}, {231, 100, kWhite}, {99, 100, kWhite, true}, {0, 99, kWhite},
            {180, 50, kFigure}}},
    {"y factor -0.5: corners (130,-65) and (130,35)", 0.0f, -0.5f,
        {{130, -65, kFigure}, {130, 35, kFigure}, {130, -66, kWhite, true}, {130, 36, kWhite}, {130, 100, kWhite},
            {0, 99, kFigure}}},
};

TEST(MyPanelAtDisplayScale, TheBufferIsInDevicePixelsAndTheCornersStayInPlace)
{
    for (double scale : kScales) {
        SCOPED_TRACE(ScaleName(scale));
        for (const ShearCase& shear : kShears) {
            SCOPED_TRACE(shear.name);
            ScaledPicture scaled(600, 400, shear.xAddValue, shear.yAddValue, scale);
            EXPECT_EQ(scaled.picture.Width(), int(std::ceil(600 * scale)));
            EXPECT_EQ(scaled.picture.Height(), int(std::ceil(400 * scale)));
            for (const Probe& probe : shear.probes) {
                if (!probe.besideSlant || scale == std::floor(scale)) {
                    EXPECT_EQ(scaled.At(probe.x, probe.y), probe.expect) << "at " << probe.x << "," << probe.y;
                }
            }
        }
    }
}

TEST(MyPanelAtDisplayScale, EdgesAreOneDevicePixelSharp)
{
    for (double scale : kScales) {
        SCOPED_TRACE(ScaleName(scale));
        ScaledPicture scaled(344, 251, 0.75f, 0.0f, scale);
        const PanelPicture& picture = scaled.picture;
        // Drawn without smoothing: no pixel of a colour in between.
        for (int row = 0; row < picture.Height(); ++row)
            for (int column = 0; column < picture.Width(); ++column) {
                std::uint32_t pixel = picture.AtPixel(column, row);
                ASSERT_TRUE(pixel == kWhite || pixel == kFigure || pixel == kBlack)
                    << std::hex << pixel << " at " << column << "," << row;
            }
        // The vertical axis, above the figure, is a band as wide as the scale (rounded either way
        // at fractional scales), whatever row it is looked at.
        for (int y = -100; y < -90; ++y) {
            const int row = DeviceCentre(scaled.halfH + y, scale);
            int black = 0;
            for (int column = 0; column < picture.Width(); ++column)
                black += picture.AtPixel(column, row) == kBlack;
            if (black == 0)
                continue;  // a gap between dashes
            EXPECT_GE(black, int(std::floor(scale))) << "row " << row;
            EXPECT_LE(black, int(std::ceil(scale))) << "row " << row;
        }
    }
    // At scale 2 the ellipse and the slanted edges have device-pixel steps: an enlarged picture
    // would make every aligned 2 x 2 block one colour.
    ScaledPicture scaled(344, 251, 0.75f, 0.0f, 2.0);
    int mixedBlocks = 0;
    for (int row = 0; row + 1 < scaled.picture.Height(); row += 2)
        for (int column = 0; column + 1 < scaled.picture.Width(); column += 2) {
            const std::uint32_t first = scaled.picture.AtPixel(column, row);
            mixedBlocks += scaled.picture.AtPixel(column + 1, row) != first
                || scaled.picture.AtPixel(column, row + 1) != first
                || scaled.picture.AtPixel(column + 1, row + 1) != first;
        }
    EXPECT_GT(mixedBlocks, 200);
}

// A box in the hatched top-left corner region between the rectangle and the ellipse: logical
// pixels (1..16, 1..8) from the centre, two whole periods of the pattern across and one down.
constexpr int kHatchLeft = 1, kHatchTop = 1, kHatchRight = 17, kHatchBottom = 9;

TEST(MyPanelAtDisplayScale, TheHatchLooksAsAtScaleOne)
{
    // Each pixel of the hatch's cell covers one logical pixel, whatever the scale.
    for (double scale : kScales) {
        SCOPED_TRACE(ScaleName(scale));
        ScaledPicture scaled(344, 251, 0.0f, 0.0f, scale);
        EXPECT_EQ(scaled.picture.HatchMismatches(kHatchLeft, kHatchTop, kHatchRight - 1, kHatchBottom - 1), "");
    }
    // At scale 2 each cell of the pattern is a 2 x 2 block where the pixel of scale 1 was.
    ScaledPicture one(344, 251, 0.0f, 0.0f, 1.0);
    ScaledPicture two(344, 251, 0.0f, 0.0f, 2.0);
    for (int y = kHatchTop; y < kHatchBottom; ++y)
        for (int x = kHatchLeft; x < kHatchRight; ++x) {
            const std::uint32_t expected = one.picture.AtPixel(one.halfW + x, one.halfH + y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(two.picture.AtPixel(2 * (two.halfW + x) + dx, 2 * (two.halfH + y) + dy), expected)
                        << "logical " << x << "," << y;
        }
}

TEST(MyPanelAtDisplayScale, TheAxesSpanThePanel)
{
    for (double scale : kScales) {
        SCOPED_TRACE(ScaleName(scale));
        // An odd size: the axes run from -125 to 125 and from -172 to 172.
        ScaledPicture scaled(345, 251, 0.0f, 0.0f, scale);
        const PanelPicture& picture = scaled.picture;
        const int axisColumn = DeviceCentre(scaled.halfW, scale);
        const int axisRow = DeviceCentre(scaled.halfH, scale);
        EXPECT_EQ(picture.AtPixel(axisColumn, DeviceCentre(0, scale)), kBlack);
        EXPECT_EQ(picture.AtPixel(axisColumn, DeviceCentre(250, scale)), kBlack);
        EXPECT_EQ(picture.AtPixel(DeviceCentre(0, scale), axisRow), kBlack);
        EXPECT_EQ(picture.AtPixel(DeviceCentre(344, scale), axisRow), kBlack);
        // The first dash is 3 logical pixels long, then a gap of 1.
        EXPECT_EQ(picture.AtPixel(axisColumn, DeviceCentre(2, scale)), kBlack);
        EXPECT_EQ(picture.AtPixel(axisColumn, DeviceCentre(3, scale)), kWhite);
        EXPECT_EQ(picture.AtPixel(axisColumn, DeviceCentre(4, scale)), kBlack);
        // At whole scales the axes reach the buffer's outermost pixels.
        if (scale == std::floor(scale)) {
            EXPECT_EQ(picture.AtPixel(axisColumn, 0), kBlack);
            EXPECT_EQ(picture.AtPixel(axisColumn, picture.Height() - 1), kBlack);
            EXPECT_EQ(picture.AtPixel(0, axisRow), kBlack);
            EXPECT_EQ(picture.AtPixel(picture.Width() - 1, axisRow), kBlack);
        }
    }
}

}  // namespace
