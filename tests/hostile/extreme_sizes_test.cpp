// The main window shrunk to nothing or grown very large, and panels at and past the largest
// buffer the widget layer makes (32768 pixels a side, the device contexts' limit). Nothing
// crashes; the panel's size clamps at 0; a large panel is painted whole; past the limit the
// panel keeps its size but gets no buffer, so nothing is painted and the paint routine says so
// with an empty result (the toolkit then shows nothing new for it).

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
    TMyPanel& panel = window.Panel();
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

        const GdiPixelBuffer pixels = window.PaintPanel();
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

TEST(ExtremeSizes, APanelPastTheBuffersLimitIsNotPaintedAndOneAtItIsPaintedWhole)
{
    struct Case {
        const char* name;
        int width;
        bool painted;
    };
    const Case cases[] = {
        {"32767 wide", 32767, true},
        {"32768 wide: the widest buffer", 32768, true},
        {"32769 wide: no buffer", 32769, false},
        {"40000 wide: no buffer", 40000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelPicture picture(c.width, 3, 0.0f, 0.0f);
        EXPECT_EQ(picture.Panel().Width(), c.width) << "the panel keeps its size either way";
        if (!c.painted) {
            EXPECT_EQ(picture.Width(), 0) << "the paint routine reports no pixels";
            continue;
        }
        ASSERT_EQ(picture.Width(), c.width);
        const int halfW = c.width / 2;
        EXPECT_EQ(picture.At(-halfW, 0), kBlack) << "the horizontal axis starts at the left edge";
        EXPECT_EQ(picture.At(0, -1), kBlack) << "the vertical axis";
        // The rectangle's top edge shows through the first gap of the axis right of the centre.
        int gap = 1;
        while ((gap + halfW) % 4 != 3)
            ++gap;
        EXPECT_EQ(picture.At(gap, 0), kFigure) << "the rectangle's top edge";
        EXPECT_GT(picture.Count(1, 1, 40, 1, kFigure), 0) << "the hatched corner";
        EXPECT_EQ(picture.At(halfW - 1, 1), kWhite);
    }
}

}  // namespace
