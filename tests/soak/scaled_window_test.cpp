// The main window on a screen of a display scale (the test runs once for each, with
// QT_SCALE_FACTOR set): the panel paints straight into the window's backing store, in device
// pixels, and the window then holds exactly what Qt itself shows when the same picture is
// painted into a buffer of the panel's own and copied there with QPainter::drawImage, also
// where the panel's edges fall between device pixels. At scale 2 that is the panel's buffer
// pixel for pixel, neither enlarged nor smoothed.

#include "main_window_probe.h"

#include <backends/qt/painted_peer.h>
#include <widget_test_support.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Draws its own device pixels, each a different colour, so that a picture moved, cut or
// stretched by one pixel shows.
class TDevicePixelPattern final : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override
    {
        GdiPixelBuffer pixels {};
        GetDCPixelBuffer(Canvas()->Handle(), &pixels);
        for (int row = 0; row < pixels.height; ++row) {
            auto* line = reinterpret_cast<std::uint32_t*>(pixels.bits + std::size_t(row) * pixels.stride);
            for (int column = 0; column < pixels.width; ++column)
                line[column] = 0xFF000000u | std::uint32_t(column) << 12 | std::uint32_t(row);
        }
    }
};

vcl::qt::PaintedWidget& PaintedWidgetOf(const TControl& control)
{
    return dynamic_cast<vcl::qt::PaintedWidget&>(vcl::test::WidgetOf(control));
}

// The window's image once the control has repainted, painted straight into the backing store
// or through the control's own buffer.
QImage ShownAfterRepaint(TCustomControl& control, bool throughBuffer)
{
    vcl::qt::PaintedWidget::AllowBackingStorePaint(!throughBuffer);
    control.Invalidate();
    shear::test::SettleWindow();
    vcl::qt::PaintedWidget::AllowBackingStorePaint(true);
    QWidget& window = *vcl::test::WidgetOf(control).window();
    shear::test::ShownPixels shown(window);
    return shown.Image() ? shown.Image()->copy() : QImage();
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

double ExpectedScale()
{
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor ? std::atof(factor) : 1.0;
}

TEST(ScaledWindow, ThePanelPaintsIntoTheBackingStoreWhatQtWouldCopyThere)
{
    shear::test::ShownMainWindow window;
    window.Form().TrackBar1->SetPosition(75);
    QWidget& formWidget = *vcl::test::WidgetOf(window.Panel()).window();
    ASSERT_DOUBLE_EQ(formWidget.devicePixelRatioF(), ExpectedScale());
    shear::test::SettleWindow();
    EXPECT_EQ(PaintedWidgetOf(window.Panel()).Buffer(), nullptr) << "the panel needed no buffer of its own";
    // Window sizes whose panel edges fall on, and between, device pixels.
    const TSize kClientSizes[] = {{354, 326}, {355, 327}, {401, 290}};
    for (TSize client : kClientSizes) {
        SCOPED_TRACE(std::to_string(client.cx) + " x " + std::to_string(client.cy));
        window.Form().SetClientWidth(client.cx);
        window.Form().SetClientHeight(client.cy);
        shear::test::SettleWindow();
        const QImage direct = ShownAfterRepaint(window.Panel(), false);
        ASSERT_FALSE(direct.isNull());
        const QImage copied = ShownAfterRepaint(window.Panel(), true);
        EXPECT_EQ(DifferingPixels(direct, copied), 0);
        vcl::test::SaveForInspection(direct, ("scaled_window_" + std::to_string(client.cx)).c_str());
    }
}

TEST(ScaledWindow, AControlAtAnyPlaceAndSizeIsWhereQtWouldCopyItsPicture)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(120, 90);
    auto* pattern = new TDevicePixelPattern(form.get());
    pattern->SetControlStyle(pattern->ControlStyle() << csOpaque);
    pattern->SetParent(form.get());
    int cases = 0;
    for (int left = 0; left < 4; ++left)
        for (int top = 0; top < 4; ++top)
            for (int width : {1, 2, 7, 30})
                for (int height : {1, 3, 8, 25}) {
                    SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width)
                        + " x " + std::to_string(height));
                    pattern->SetBounds(left + 5, top + 3, width, height);
                    shear::test::SettleWindow();
                    const QImage direct = ShownAfterRepaint(*pattern, false);
                    ASSERT_EQ(DifferingPixels(direct, ShownAfterRepaint(*pattern, true)), 0);
                    ++cases;
                }
    EXPECT_EQ(cases, 256);
}

TEST(ScaledWindow, AtScaleTwoTheWindowHoldsThePanelsDevicePixelsAsTheyAre)
{
    if (ExpectedScale() != 2.0)
        GTEST_SKIP() << "for display scale 2";
    shear::test::ShownMainWindow window;
    window.Form().TrackBar1->SetPosition(75);
    shear::test::SettleWindow();
    QWidget& panelWidget = vcl::test::WidgetOf(window.Panel());
    QWidget& formWidget = *panelWidget.window();
    const qreal scale = formWidget.devicePixelRatioF();

    shear::test::ShownPixels shown(formWidget);
    ASSERT_NE(shown.Image(), nullptr);
    ASSERT_EQ(shown.Image()->width(), int(formWidget.width() * scale));
    const GdiPixelBuffer pixels = window.PaintPanel(scale);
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
