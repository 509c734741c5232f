// Shear factors the sliders cannot produce but a caller of SetXAddValue / SetYAddValue can:
// NaN, the infinities, and finite ones so large that the sheared points leave float's range.
//
// What the picture shows follows from the drawing layer's statuses, since the paint reads none
// of them and a refused step only leaves its effect out:
// - A non-finite factor reaches the drawing layer only as an element of the shear matrix, and
//   GdipSetMatrixElements refuses any non-finite element (InvalidParameter) and leaves the
//   matrix as GdipCreateMatrix made it: the identity. Both factors travel in that one call, so
//   a NaN or infinite X factor drops a finite Y factor too. GdipTransformPath then moves no
//   point, and the figure is drawn unsheared, exactly as with both factors 0.
// - A finite factor such as 3.4e38 passes the matrix, but the sheared points would not be
//   finite floats, so GdipTransformPath refuses (ValueOverflow) and leaves the path as it was:
//   unsheared again.
// - A finite factor such as 1e30 shears the points into the far distance, where the fill and
//   the outline find nothing to draw inside the panel; the background and the axes are drawn.
// So nothing that is not a finite number goes past the matrix: the rasteriser and Cairo below
// it only ever see the finite points of the unsheared path (the sanitizer build checks that no
// undefined operation happens on the way).
//
// NaN compares unequal even to itself, so each NaN write is accepted and asks for a repaint.
// Painting writes no factor, so that cannot loop: one write, one paint, then quiet.

#include <main_window_probe.h>
#include <paint_watch.h>
#include <panel_picture.h>
#include <widget_test_support.h>

#include <gdiplus_objects.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using shear::test::PanelPicture;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();

bool SamePixels(const PanelPicture& a, const PanelPicture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int row = 0; row < a.Height(); ++row)
        for (int column = 0; column < a.Width(); ++column)
            if (a.AtPixel(column, row) != b.AtPixel(column, row))
                return false;
    return true;
}

TEST(NonFiniteFactors, TheDrawingLayerRefusesTheShearAndLeavesTheFigureUnsheared)
{
    // The two refusals the picture rests on.
    TGPMatrix matrix;
    EXPECT_EQ(matrix.SetElements(1.0f, 0.5f, kNaN, 1.0f, 0.0f, 0.0f), InvalidParameter);
    REAL elements[6];
    ASSERT_EQ(matrix.GetElements(elements), Ok);
    const REAL identity[6] = {1, 0, 0, 1, 0, 0};
    EXPECT_EQ(std::memcmp(elements, identity, sizeof elements), 0) << "a refused matrix stays the identity";

    TGPGraphicsPath path;
    path.AddRectangle(TGPRect(0, 0, 130, 100));
    TGPMatrix overflowing(1.0f, 0.0f, kLargest, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(path.Transform(&overflowing), ValueOverflow);
    GpPointF corners[4];
    ASSERT_EQ(path.GetPathPoints(corners, 4), Ok);
    EXPECT_EQ(corners[2].X, 130.0f) << "a refused transform leaves the path as it was";
    EXPECT_EQ(corners[2].Y, 100.0f);

    const PanelPicture unsheared(344, 251, 0.0f, 0.0f);
    struct Case {
        const char* name;
        float x, y;
    };
    const Case cases[] = {
        {"X NaN", kNaN, 0.0f},
        {"Y NaN", 0.0f, kNaN},
        {"both NaN", kNaN, kNaN},
        {"X +inf", kInfinity, 0.0f},
        {"Y -inf", 0.0f, -kInfinity},
        {"X -inf drops the finite Y 0.5 with it", -kInfinity, 0.5f},
        {"X float's largest: the points would overflow", kLargest, 0.0f},
        {"Y minus float's largest", 0.0f, -kLargest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelPicture picture(344, 251, c.x, c.y);
        EXPECT_TRUE(SamePixels(picture, unsheared)) << "the picture is the unsheared figure";
    }
}

TEST(NonFiniteFactors, AFactorThatShearsTheFigureIntoTheDistanceLeavesTheAxesAndBackground)
{
    PanelPicture picture(344, 251, 1e30f, 0.0f);
    picture.Save("panel-x-factor-1e30");
    EXPECT_EQ(picture.At(0, -125), kBlack);
    EXPECT_EQ(picture.At(-172, 0), kBlack);
    EXPECT_EQ(picture.At(-50, -50), kWhite);
    // The rectangle's top edge keeps y = 0 whatever the X factor; everything below it is far away.
    EXPECT_EQ(picture.At(130, 100), kWhite);
    EXPECT_EQ(picture.Count(-171, 1, 171, 124, kFigure), 0);
}

TEST(NonFiniteFactors, EachNaNWriteAsksForOneRepaintAndNothingLoops)
{
    PanelPicture picture(344, 251, 0.0f, 0.0f);
    TMyPanel& panel = picture.Panel();
    shear::bench::PaintWatch paints(vcl::test::WidgetOf(panel));

    panel.SetXAddValue(kNaN);
    shear::test::SettleWindow();
    EXPECT_TRUE(std::isnan(panel.XAddValue()));
    EXPECT_EQ(paints.Paints(), 1);
    shear::test::SettleWindow();
    shear::test::SettleWindow();
    EXPECT_EQ(paints.Paints(), 1) << "painting asks for no further paint";

    // NaN is never equal to the stored NaN: every write is a change, and writes before the
    // next paint merge into it.
    panel.SetXAddValue(kNaN);
    panel.SetXAddValue(kNaN);
    panel.SetYAddValue(kNaN);
    shear::test::SettleWindow();
    EXPECT_EQ(paints.Paints(), 2);
    shear::test::SettleWindow();
    EXPECT_EQ(paints.Paints(), 2);

    // A finite write brings the sheared figure back.
    panel.SetXAddValue(0.0f);
    panel.SetYAddValue(0.0f);
    shear::test::SettleWindow();
    EXPECT_EQ(panel.XAddValue(), 0.0f);
    EXPECT_EQ(paints.Paints(), 3);
}

}  // namespace
