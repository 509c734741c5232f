// The main window on a screen of display scale 2 (the test runs with QT_SCALE_FACTOR=2): the
// window's backing store, in device pixels, holds the panel's buffer pixel for pixel where the
// panel stands, so the picture reaches the screen at its own resolution, neither enlarged nor
// smoothed.

#include "main_window_probe.h"

#include <widget_test_support.h>

#include <gtest/gtest.h>

namespace {

TEST(ScaledWindow, ShowsThePanelsDevicePixelsAsTheyAre)
{
    shear::test::ShownMainWindow window;
    window.Form().TrackBar1->SetPosition(75);
    shear::test::SettleWindow();
    QWidget& panelWidget = vcl::test::WidgetOf(window.Panel());
    QWidget& formWidget = *panelWidget.window();
    const qreal scale = formWidget.devicePixelRatioF();
    ASSERT_EQ(scale, 2.0) << "run with QT_SCALE_FACTOR=2";

    shear::test::ShownPixels shown(formWidget);
    ASSERT_NE(shown.Image(), nullptr);
    ASSERT_EQ(shown.Image()->width(), int(formWidget.width() * scale));
    const GdiPixelBuffer pixels = window.Panel().PaintWindow(scale);
    ASSERT_EQ(pixels.width, int(window.Panel().Width() * scale));
    ASSERT_EQ(pixels.height, int(window.Panel().Height() * scale));

    const QPoint origin = panelWidget.mapTo(&formWidget, QPoint(0, 0)) * scale;
    int differing = 0;
    for (int row = 0; row < pixels.height; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(pixels.bits + row * pixels.stride);
        for (int column = 0; column < pixels.width; ++column)
            differing
                += (shown.At(origin.x() + column, origin.y() + row) | 0xFF000000u) != (line[column] | 0xFF000000u);
    }
    EXPECT_EQ(differing, 0) << "of " << pixels.width * pixels.height << " pixels";
}

}  // namespace
