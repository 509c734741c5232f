#include "backing_store_view.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace vcl::qt {
namespace {

// gdi's pixels, native 0xAARRGGBB premultiplied; an opaque window's image is the same bytes
// with alpha at 255, which is what an opaque control paints.
bool HasGdiPixels(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

// The paint is scaled as the picture is drawn, to within the painter's precision (it keeps the
// scale in steps of 1/65536): a window that moves to a screen of another scale may paint once
// at the old one.
bool IsScale(const QTransform& transform, double scale)
{
    constexpr double kPainterPrecision = 1.0 / 32768;
    return std::abs(transform.m11() - scale) <= kPainterPrecision
        && std::abs(transform.m22() - scale) <= kPainterPrecision;
}

// A window whose pixels have alpha, which Qt clears to transparent wherever it repaints before
// the widgets there paint. (An opaque window's image may have an alpha channel all the same:
// X11's is premultiplied ARGB32, painted faster than RGB32, with alpha left at 255.)
bool Translucent(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.testAttribute(Qt::WA_TranslucentBackground) || !handle || handle->format().hasAlpha();
}

}  // namespace

BackingStoreView::BackingStoreView(QWidget& widget, double scale)
{
    QBackingStore* store = widget.backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return;
    // A painter opened on the widget reaches the image the paint goes to, with the widget's
    // place and the display scale as its transform and the part Qt repaints as its clip.
    QPainter painter(&widget);
    const QPaintEngine* engine = painter.paintEngine();
    if (!painter.isActive() || !engine || engine->paintDevice() != store->paintDevice())
        return;
    auto& image = static_cast<QImage&>(*engine->paintDevice());
    const QTransform transform = painter.deviceTransform();
    const QRegion clip = engine->systemClip();
    if (!HasGdiPixels(image) || transform.type() > QTransform::TxScale || !IsScale(transform, scale)
        || clip.rectCount() != 1)
        return;

    const QRectF covered = transform.mapRect(
        QRectF(0, 0, DeviceExtent(widget.width(), scale) / scale, DeviceExtent(widget.height(), scale) / scale));
    const QPoint origin(qRound(covered.left()), qRound(covered.top()));
    const QRect drawn(
        origin.x(), origin.y(), qRound(covered.right() - origin.x()), qRound(covered.bottom() - origin.y()));
    const QRect shown = drawn & image.rect();
    const QRect view = shown & clip.boundingRect();
    if (view.isEmpty() || view.topLeft() != origin)
        return;
    // The painter has the image to itself (bits() makes no copy now) and writes nothing more.
    uchar* bits = image.bits() + qsizetype(view.top()) * image.bytesPerLine() + qsizetype(view.left()) * 4;
    FDC = CreateBufferDC(bits, view.width(), view.height(), std::int32_t(image.bytesPerLine()));
    if (FDC && !SetDCScale(FDC, scale)) {
        DeleteDC(FDC);
        FDC = nullptr;
    }
    FPixels = {bits, image.bytesPerLine(), image.size(), view, scale};
    FLasting = view == shown && !Translucent(*widget.window());
}

BackingStoreView::~BackingStoreView()
{
    if (FDC)
        DeleteDC(FDC);
}

}  // namespace vcl::qt
