#include "painted_peer.h"

#include <QImage>
#include <QPainter>

#include "backing_store_view.h"

namespace vcl::qt {
namespace {

bool BackingStorePaintAllowed = true;

}  // namespace

void PaintedWidget::SetOpaque(bool opaque)
{
    FOpaque = opaque;
    // No erase before the paint event: the control covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PaintedWidget::AllowBackingStorePaint(bool allowed) { BackingStorePaintAllowed = allowed; }

void PaintedWidget::paintEvent(QPaintEvent*)
{
    PeerEvents* control = FPeer ? FPeer->Events() : nullptr;
    if (!control) {
        FLastPicture.Forget();
        return;
    }
    // At a display scale the picture is in device pixels, so it is drawn at the screen's own
    // resolution.
    const qreal scale = devicePixelRatioF();
    // Only an opaque control owns its pixels outright: one that is not is drawn over what its
    // parent painted there, which the backing store holds.
    if (FOpaque && BackingStorePaintAllowed) {
        BackingStoreView view(*this, scale);
        if (view.Handle()) {
            FLastPicture.Offer(view);
            control->PeerPaint(view.Handle());
            FLastPicture.Keep(view, *this);
            return;
        }
    }
    FLastPicture.Forget();
    PaintThroughBuffer(*control, scale);
}

void PaintedWidget::PaintThroughBuffer(PeerEvents& control, qreal scale)
{
    if (!FBuffer.Resize(width(), height(), scale))
        return;
    control.PeerPaint(FBuffer.Handle());
    GdiPixelBuffer pixels = FBuffer.Pixels();
    if (!pixels.bits)
        return;
    // The buffer's format is Qt's premultiplied ARGB32, so the image is a view, not a copy. An
    // opaque control's pixels are copied as they are, alpha left out: seen as RGB32 (the same
    // bytes) they have the window's own format, so Qt copies rows where it would otherwise
    // convert them, on a pool of threads it starts for the first paint.
    const QImage::Format format = FOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image(pixels.bits, pixels.width, pixels.height, pixels.stride, format);
    image.setDevicePixelRatio(scale);
    QPainter painter(this);
    painter.setCompositionMode(FOpaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(0, 0), image);
}

PaintedPeer::PaintedPeer(PeerEvents& events)
    : WinWidgetPeer<WinControlPeer>(events, new PaintedWidget, Qt::StrongFocus, Qt::NoFocus),
      FPainted(static_cast<PaintedWidget*>(FWidget.data()))
{
    FPainted->SetPeer(*this);
}

}  // namespace vcl::qt
