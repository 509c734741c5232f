// The panel's picture, from its real Paint into its off-screen buffer, probed at points worked
// out by hand.
//
// A 600 x 400 panel has its centre at (300, 200), so the dashed axes start at x = -300 and
// y = -200: a pixel on an axis is black when its own coordinate along the axis is 0, 1 or 2
// modulo 4, and the outline below shows through at 3, 7, 11, ...

#include "panel_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using shear::test::PanelPicture;

struct Probe {
    const char* name;
    int x, y;
    std::uint32_t expect;
};

struct ShearCase {
    const char* name;
    float xAddValue, yAddValue;
    Probe probes[8];
};

const ShearCase kShears[] = {
    {"unsheared: corners (0,0) (130,0) (130,100) (0,100)", 0.0f, 0.0f,
        {{"corner (130,100)", 130, 100, kFigure}, {"right of it", 131, 100, kWhite}, {"below it", 130, 101, kWhite},
            {"left edge in a gap of the vertical axis", 0, 99, kFigure},
            {"top edge in a gap of the horizontal axis", 3, 0, kFigure}, {"right edge", 130, 3, kFigure},
            {"left of the rectangle", -1, 50, kWhite}, {"the axes' crossing", 0, 0, kBlack}}},
    {"x factor 1: corners (0,0) (130,0) (230,100) (100,100)", 1.0f, 0.0f,
        {{"corner (230,100)", 230, 100, kFigure}, {"corner (100,100)", 100, 100, kFigure},
            {"right of (230,100)", 231, 100, kWhite}, {"left of (100,100)", 99, 100, kWhite},
            {"slanted left edge", 50, 50, kFigure}, {"old left edge is gone", 0, 99, kWhite},
            {"top edge still leaves the crossing", 3, 0, kFigure},
            {"right edge slants from (130,0)", 180, 50, kFigure}}},
    {"y factor -0.5: corners (0,0) (130,-65) (130,35) (0,100)", 0.0f, -0.5f,
        {{"corner (130,-65)", 130, -65, kFigure}, {"corner (130,35)", 130, 35, kFigure},
            {"above (130,-65)", 130, -66, kWhite}, {"below (130,35)", 130, 36, kWhite},
            {"top edge rises from the crossing", 128, -64, kFigure}, {"left edge stays", 0, 99, kFigure},
            {"old bottom-right corner is gone", 130, 100, kWhite},
            {"bottom edge from (0,100) rises", 64, 68, kFigure}}},
};

TEST(MyPanelPicture, CornersFollowTheShear)
{
    for (const auto& shear : kShears) {
        SCOPED_TRACE(shear.name);
        PanelPicture picture(600, 400, shear.xAddValue, shear.yAddValue);
        picture.Save(
            (std::string("panel-") + std::to_string(shear.xAddValue) + "-" + std::to_string(shear.yAddValue)).c_str());
        for (const auto& probe : shear.probes) {
            SCOPED_TRACE(probe.name);
            EXPECT_EQ(picture.At(probe.x, probe.y), probe.expect) << "at " << probe.x << "," << probe.y;
        }
    }
}

TEST(MyPanelPicture, EvenOddFillHatchesTheCornersAndLeavesTheEllipseWhite)
{
    PanelPicture picture(600, 400, 0.0f, 0.0f);
    // A corner region between the rectangle and the ellipse holds the hatch's cells, fixed to
    // the buffer (the figure's corner at (300, 200) is half a cell off the grid across).
    // Inside the ellipse, away from the word, everything is white.
    EXPECT_EQ(picture.HatchMismatches(2, 2, 17, 9), "");
    EXPECT_EQ(picture.Count(50, 12, 80, 20, kWhite), 31 * 9);
}

TEST(MyPanelPicture, OddSizeCentresOnTruncatedHalves)
{
    // 345 x 251: centre (172, 125); the axes run from -125 to 125 and from -172 to 172, so
    // they span the panel exactly.
    PanelPicture picture(345, 251, 0.0f, 0.0f);
    ASSERT_EQ(picture.Width(), 345);
    EXPECT_EQ(picture.AtPixel(172, 0), kBlack);  // vertical axis, first dash pixel
    EXPECT_EQ(picture.AtPixel(172, 250), kBlack);  // its last pixel: 250 mod 4 = 2
    EXPECT_EQ(picture.AtPixel(0, 125), kBlack);  // horizontal axis, first pixel
    EXPECT_EQ(picture.AtPixel(344, 125), kBlack);  // its last pixel: 344 mod 4 = 0
    EXPECT_EQ(picture.AtPixel(171, 0), kWhite);
    EXPECT_EQ(picture.AtPixel(0, 124), kWhite);
    EXPECT_EQ(picture.AtPixel(172 + 130, 125 + 100), kFigure);  // corner (130, 100)
}

struct WindowSizeCase {
    const char* name;
    float xAddValue, yAddValue;
    Probe outline;  // a pixel of the outline away from the axes
    Probe outside;  // its neighbour just outside the sheared rectangle
};

const WindowSizeCase kWindowSizeShears[] = {
    {"unsheared", 0.0f, 0.0f, {"far corner", 130, 100, kFigure}, {"right of it", 131, 100, kWhite}},
    // The left edge runs from (0,0) to (75,100): at y = 40 it is at x = 30.
    {"x-sheared-0.75", 0.75f, 0.0f, {"left edge", 30, 40, kFigure}, {"left of it", 29, 40, kWhite}},
    // The top edge runs from (0,0) to (130,390): at y = 90 it is at x = 30.
    {"sheared-3-3", 3.0f, 3.0f, {"top edge", 30, 90, kFigure}, {"left of it", 29, 90, kWhite}},
};

// At the size the main window gives the panel, 344 x 251 (centre (172, 125)): each picture is
// written out for a person to look at, and probed where it is known without looking.
TEST(MyPanelPicture, AtTheWindowsSizeTheAxesLieOverTheShearedFigure)
{
    for (const auto& c : kWindowSizeShears) {
        SCOPED_TRACE(c.name);
        PanelPicture picture(344, 251, c.xAddValue, c.yAddValue);
        picture.Save((std::string("panel-344x251-") + c.name).c_str());

        // The axes: dashes 3 on, 1 off from their first points at the top and the left edge,
        // drawn last, so they lie over the figure.
        for (int row = 0; row < 251; ++row)
            EXPECT_EQ(picture.AtPixel(172, row) == kBlack, row % 4 < 3) << "vertical axis at row " << row;
        for (int column = 0; column < 344; ++column)
            EXPECT_EQ(picture.AtPixel(column, 125) == kBlack, column % 4 < 3) << "horizontal axis at " << column;
        for (const Probe& probe : {c.outline, c.outside}) {
            SCOPED_TRACE(probe.name);
            EXPECT_EQ(picture.At(probe.x, probe.y), probe.expect) << "at " << probe.x << "," << probe.y;
        }
        // The figure's corner stays at the crossing whatever the shear, so the top-left quadrant
        // holds nothing but white and the axes.
        EXPECT_EQ(picture.Count(-172, -125, -1, -1, kWhite), 172 * 125);
    }
}

struct ClipCase {
    const char* name;
    int width, height;
    float xAddValue, yAddValue;
};

constexpr ClipCase kClips[] = {
    {"both factors +3", 344, 251, 3.0f, 3.0f},
    {"both factors -3", 344, 251, -3.0f, -3.0f},
    {"+3 and -3", 344, 251, 3.0f, -3.0f},
    {"panel smaller than the figure", 60, 40, 0.0f, 0.0f},
    {"tiny panel, strong shear", 3, 2, 3.0f, -3.0f},
};

TEST(MyPanelPicture, FigureIsClippedAtThePanelAndTheAxesStillSpanIt)
{
    for (const auto& c : kClips) {
        SCOPED_TRACE(c.name);
        PanelPicture picture(c.width, c.height, c.xAddValue, c.yAddValue);
        ASSERT_EQ(picture.Width(), c.width);
        ASSERT_EQ(picture.Height(), c.height);
        int halfW = c.width / 2, halfH = c.height / 2;
        // The axes' first pixels sit on the panel's edges; every pixel has one of the picture's
        // colours.
        EXPECT_EQ(picture.AtPixel(halfW, 0), kBlack);
        EXPECT_EQ(picture.AtPixel(0, halfH), kBlack);
        for (int row = 0; row < c.height; ++row)
            for (int column = 0; column < c.width; ++column) {
                std::uint32_t pixel = picture.AtPixel(column, row);
                ASSERT_TRUE(pixel == kWhite || pixel == kFigure || pixel == kBlack)
                    << std::hex << pixel << " at " << column << "," << row;
            }
    }
}

}  // namespace
