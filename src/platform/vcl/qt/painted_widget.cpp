#include "painted_widget.h"

#include <QImage>
#include <QPainter>

#include "custom_control.h"

namespace vcl::qt {

PaintedWidget::PaintedWidget(TCustomControl* control) : FControl(control) {}

void PaintedWidget::SetOpaque(bool opaque)
{
    FOpaque = opaque;
    // No erase before the paint event: the buffer covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PaintedWidget::paintEvent(QPaintEvent*)
{
    if (!FControl)
        return;
    GdiPixelBuffer pixels = FControl->PaintWindow();
    if (!pixels.bits)
        return;
    // The buffer's format is Qt's premultiplied ARGB32, so the image is a view, not a copy.
    QImage image(pixels.bits, pixels.width, pixels.height, pixels.stride, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(this);
    painter.setCompositionMode(FOpaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
}

PaintedPeer::PaintedPeer(TCustomControl& control)
    : WidgetPeer<ControlPeer>(new PaintedWidget(&control), Qt::StrongFocus, Qt::NoFocus),
      FPainted(static_cast<PaintedWidget*>(FWidget.data()))
{
}

}  // namespace vcl::qt
