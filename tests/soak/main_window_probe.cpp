#include "main_window_probe.h"

#include <widget_test_support.h>

#include <QBackingStore>
#include <QStyle>
#include <QStyleOptionSlider>

namespace shear::test {

namespace {

// QSlider fills in its style option in a protected member; naming it through a derived class
// gives a pointer to that member that any code may call.
struct SliderStyleOption : QSlider {
    using QSlider::initStyleOption;
};

}  // namespace

ShownMainWindow::ShownMainWindow() { vcl::test::ShowAndExpose(Form()); }

ShownPixels::ShownPixels(QWidget& window)
{
    if (QBackingStore* store = window.backingStore())
        FImage = dynamic_cast<const QImage*>(store->paintDevice());
}

std::uint32_t ShownPixels::At(int x, int y) const
{
    if (!FImage || x < 0 || y < 0 || x >= FImage->width() || y >= FImage->height())
        return 0;
    return FImage->pixel(x, y);
}

QRect ThumbRect(const QSlider& slider)
{
    void (QSlider::*initStyleOption)(QStyleOptionSlider*) const = &SliderStyleOption::initStyleOption;
    QStyleOptionSlider option;
    (slider.*initStyleOption)(&option);
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
}

void SettleWindow()
{
    // A resize reaches the window as a window-system event, the anchors then resize the panel,
    // and only the round after that paints it.
    for (int round = 0; round < 2; ++round)
        vcl::test::Settle();
}

}  // namespace shear::test
