// The panel in a real window, repainted by the toolkit over the picture its last paint left in
// the window's backing store: what the window holds must be the picture painted afresh. Where
// that last picture may no longer stand (the panel resized, a widget shown over it or in it, a
// paint of only a part of it, another display scale), the paint must fill its whole background
// again. To see which paint did which, a pixel of the panel's background that no picture draws
// is spoilt in the backing store before the change: a paint that starts from the last picture
// leaves it, one that fills the whole background paints it over.

#include "panel_picture.h"

#include <paint_buffer.h>
#include <widget_test_support.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace {

using shear::test::PanelPicture;
using vcl::test::Settle;
using vcl::test::Shown;
using vcl::test::WidgetOf;

constexpr QRgb kSpoilt = 0xFFFF00FFu;
// The panel's size: a whole number of device pixels at every display scale tested.
constexpr int kWidth = 344, kHeight = 252;

// A widget that paints a little of its area, over whatever lies below it.
class Sticker : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect().adjusted(5, 5, -5, -5), Qt::black); }
};

class WindowRepaint : public testing::Test {
protected:
    // The panel, styled and placed as the main window has it, in a form of its own.
    PanelPicture FSetting {kWidth, kHeight, 0.0f, 0.0f};
    TMyPanel& FPanel = FSetting.Panel();

    QImage& BackingStore() { return *static_cast<QImage*>(WidgetOf(FPanel).backingStore()->paintDevice()); }
    double Scale() { return WidgetOf(FPanel).devicePixelRatioF(); }

    // The panel's pixel (x, y), in device pixels from its top-left corner, in the backing store.
    QRgb* StoredPixel(int x, int y)
    {
        const QPoint corner = WidgetOf(FPanel).mapTo(WidgetOf(FPanel).window(), QPoint(0, 0));
        const int left = qRound(corner.x() * Scale()), top = qRound(corner.y() * Scale());
        return reinterpret_cast<QRgb*>(BackingStore().scanLine(top + y)) + left + x;
    }
    // A pixel of the background far from the figure and the axes.
    QRgb* Corner() { return StoredPixel(2, 2); }

    // Where what the window shows of the panel differs from its picture painted afresh into a
    // buffer of its own, outside the device pixels of except; "" when it does not.
    std::string DifferenceFromAfresh(const QRect& except = {})
    {
        const QImage shown = Shown(FPanel);
        vcl::PaintBuffer buffer;
        if (!buffer.Resize(FPanel.Width(), FPanel.Height(), Scale()))
            return "no buffer";
        FPanel.PaintWindow(buffer.Handle());
        const GdiPixelBuffer afresh = buffer.Pixels();
        if (shown.width() != afresh.width || shown.height() != afresh.height)
            return "the window shows the panel at another size";
        for (int y = 0; y < afresh.height; ++y)
            for (int x = 0; x < afresh.width; ++x) {
                const QRgb want = reinterpret_cast<const QRgb*>(afresh.bits + y * afresh.stride)[x];
                const QRgb got = reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x];
                if (got != want && !except.contains(x, y)) {
                    std::ostringstream where;
                    where << "device pixel (" << x << ", " << y << ") is " << std::hex << got << ", afresh " << want;
                    return where.str();
                }
            }
        return "";
    }

    void Shear(float x, float y)
    {
        FPanel.SetXAddValue(x);
        FPanel.SetYAddValue(y);
        Settle();
    }
};

TEST_F(WindowRepaint, StartsFromTheLastPictureWhileItStands)
{
    const float kShears[][2] = {{0.75f, 0.0f}, {-3.0f, 3.0f}, {3.0f, -3.0f}, {0.01f, 0.02f}, {0.0f, 0.0f}};
    for (const auto& shear : kShears) {
        SCOPED_TRACE(std::to_string(shear[0]) + " across, " + std::to_string(shear[1]) + " down");
        *Corner() = kSpoilt;
        Shear(shear[0], shear[1]);
        EXPECT_EQ(*Corner(), kSpoilt) << "the paint wrote only where the last picture drew";
        EXPECT_EQ(DifferenceFromAfresh(QRect(2, 2, 1, 1)), "");
    }
}

TEST_F(WindowRepaint, IsThePictureAfreshWhenTheWholeWindowRepaints)
{
    // The form paints its own background around the panel, up to the device pixels the panel
    // shares with it at a display scale that puts the panel's edge inside a pixel.
    for (float x : {1.0f, -0.5f}) {
        WidgetOf(FPanel).window()->update();
        Shear(x, 0.0f);
        EXPECT_EQ(DifferenceFromAfresh(), "");
    }
}

TEST_F(WindowRepaint, FillsTheWholeBackgroundAfterTheSizeChanged)
{
    *Corner() = kSpoilt;
    FPanel.SetBounds(10, 10, kWidth - 40, kHeight - 20);
    Settle();
    EXPECT_EQ(DifferenceFromAfresh(), "");
    *Corner() = kSpoilt;
    Shear(-1.5f, 0.5f);
    EXPECT_EQ(*Corner(), kSpoilt) << "and from that picture on, starts from the last one again";
}

TEST_F(WindowRepaint, FillsTheWholeBackgroundWhileAnotherWidgetPaintsThere)
{
    // A widget over the panel's bottom right, beside it in the form, and one inside it; one that
    // fills its background, so that Qt leaves its part out of the panel's paint, and one that
    // paints over the panel's picture.
    for (bool inside : {false, true})
        for (bool opaque : {false, true}) {
            SCOPED_TRACE(
                std::string(inside ? "a widget in the panel" : "a widget over the panel") + (opaque ? ", opaque" : ""));
            QWidget& panel = WidgetOf(FPanel);
            QWidget* other = new Sticker(inside ? &panel : panel.parentWidget());
            other->setAutoFillBackground(opaque);
            const QRect over = inside ? QRect(300, 200, 30, 30) : QRect(10 + 300, 10 + 200, 60, 60);
            other->setGeometry(over);
            const QRect covered = QRect(QPoint(300, 200) * Scale(), QSize(60, 60) * Scale());
            for (float x : {0.5f, -2.0f, 1.0f}) {
                *Corner() = kSpoilt;
                if (x == 0.5f)
                    other->show();
                Shear(x, 0.25f);
                EXPECT_EQ(DifferenceFromAfresh(covered), "");
            }
            *Corner() = kSpoilt;
            delete other;
            Shear(0.0f, 0.0f);
            EXPECT_EQ(DifferenceFromAfresh(), "") << "and once it is gone";
        }
}

TEST_F(WindowRepaint, FillsTheWholeBackgroundAfterAPaintOfAPart)
{
    // The far corner, left as it was by a paint of the top-left quarter only.
    QRgb* farCorner = StoredPixel(int((kWidth - 3) * Scale()), int((kHeight - 3) * Scale()));
    *farCorner = kSpoilt;
    WidgetOf(FPanel).repaint(0, 0, kWidth / 2, kHeight / 2);
    EXPECT_EQ(*farCorner, kSpoilt);
    Shear(2.0f, -1.0f);
    EXPECT_EQ(DifferenceFromAfresh(), "");
}

TEST_F(WindowRepaint, FillsTheWholeBackgroundOnAScreenOfAnotherScale)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* other = nullptr;
    for (QScreen* screen : screens)
        if (screen->devicePixelRatio() != Scale())
            other = screen;
    if (!other)
        GTEST_SKIP() << "no screen of another display scale";
    *Corner() = kSpoilt;
    WidgetOf(FPanel).window()->windowHandle()->setScreen(other);
    Settle();
    ASSERT_EQ(Scale(), other->devicePixelRatio());
    Shear(1.0f, 1.0f);
    EXPECT_EQ(DifferenceFromAfresh(), "");
    *Corner() = kSpoilt;
    Shear(-1.0f, 2.0f);
    EXPECT_EQ(*Corner(), kSpoilt) << "and from that picture on, starts from the last one again";
    EXPECT_EQ(DifferenceFromAfresh(QRect(2, 2, 1, 1)), "");
}

}  // namespace
