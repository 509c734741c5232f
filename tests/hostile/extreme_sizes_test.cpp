// The main window shrunk to nothing or grown very large, and panels at and past the sizes the
// layers take. Nothing crashes; the panel's size clamps at 0; a large panel is painted whole,
// and one past a layer's limit leaves out what that layer cannot draw:
// - up to 32767 pixels a side the drawing layer draws everything;
// - at 32768 the widget layer still has a buffer (its limit) but the drawing layer makes no
//   graphics on it (Cairo's images stop at 32767), so every drawing step fails and only the
//   white background, which the widget layer fills itself, is there;
// - past 32768 there is no buffer at all: nothing is painted and the paint routine says so
//   with an empty result.

#include <main_window_probe.h>
#include <panel_picture.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using shear::test::PanelPicture;

std::uint32_t PixelAt(const GdiPixelBuffer& pixels, int column, int row)
{
    return reinterpret_cast<const std::uint32_t*>(pixels.bits + std::size_t(row) * std::size_t(pixels.stride))[column];
}

TEST(ExtremeSizes, TheMainWindowShrunkToNothingOrGrownVeryLargeKeepsThePanelRight)
{
    shear::test::ShownMainWindow window;
    TForm1& form = window.Form();
    TMyPanel& panel = *window.Panel();
    struct Case {
        const char* name;
        int clientWidth, clientHeight;
    };
    const Case cases[] = {
        {"1 x 1", 1, 1},
        {"0 x 0", 0, 0},
        {"just inside the margins", 9, 74},
        {"8000 x 8000", 8000, 8000},
        {"back to the layout's size", 354, 326},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vcl::test::WidgetOf(form).resize(c.clientWidth, c.clientHeight);
        shear::test::SettleWindow();
        // The window system may refuse a size; the panel follows the size the window has.
        std::printf("%s: client area %d x %d\n", c.name, form.ClientWidth(), form.ClientHeight());
        const int width = std::max(0, form.ClientWidth() - 10), height = std::max(0, form.ClientHeight() - 75);
        EXPECT_EQ(panel.Left(), 5);
        EXPECT_EQ(panel.Top(), 70);
        EXPECT_EQ(panel.Width(), width);
        EXPECT_EQ(panel.Height(), height);

        const GdiPixelBuffer pixels = panel.PaintWindow();
        EXPECT_EQ(pixels.width, width);
        EXPECT_EQ(pixels.height, height);
        if (width == 0 || height == 0)
            continue;
        ASSERT_NE(pixels.bits, nullptr);
        const int halfW = width / 2, halfH = height / 2;
        EXPECT_EQ(PixelAt(pixels, halfW, 0), kBlack) << "the vertical axis starts at the top";
        EXPECT_EQ(PixelAt(pixels, 0, halfH), kBlack) << "the horizontal axis starts at the left";
        EXPECT_EQ(PixelAt(pixels, halfW + 130, halfH + 100), kFigure) << "the rectangle's corner";
        EXPECT_EQ(PixelAt(pixels, width - 1, height - 1), kWhite);
    }
}

TEST(ExtremeSizes, APanelPastALayersLimitLeavesOutWhatThatLayerCannotDraw)
{
    {
        SCOPED_TRACE("32767 wide: drawn");
        PanelPicture picture(32767, 3, 0.0f, 0.0f);
        ASSERT_EQ(picture.Width(), 32767);
        EXPECT_EQ(picture.At(-16383, 0), kBlack) << "the horizontal axis starts at the left edge";
        EXPECT_EQ(picture.At(0, -1), kBlack) << "the vertical axis";
        // The axis starts at x = -16383, so its gaps fall on x = 0, 4, 8, ...: the rectangle's
        // top edge shows through them; below it the corner is hatched.
        EXPECT_EQ(picture.At(4, 0), kFigure) << "the rectangle's top edge";
        EXPECT_GT(picture.Count(1, 1, 40, 1, kFigure), 0) << "the hatched corner";
    }
    {
        SCOPED_TRACE("32768 wide: the background only");
        PanelPicture picture(32768, 3, 0.0f, 0.0f);
        ASSERT_EQ(picture.Width(), 32768);
        EXPECT_EQ(picture.Count(-16384, -1, 16383, 1, kWhite), 32768 * 3);
    }
    {
        SCOPED_TRACE("40000 wide: no buffer, nothing painted");
        PanelPicture picture(40000, 3, 0.0f, 0.0f);
        EXPECT_EQ(picture.Width(), 0);
        EXPECT_EQ(picture.Panel().Width(), 40000) << "the panel keeps its size; only its pixels are missing";
    }
}

}  // namespace
