/*
 * Measures text and draws it with Qt straight into the pixels behind a device context. Both ways
 * make their font with ToQFont, so that what is measured matches what is drawn.
 */
#include "buffer_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "font.h"
#include "qt_conversions.h"
#include "qt_font.h"

namespace vcl::qt {
namespace {

// Where flags conflict, centring wins over right or bottom, and tfSingleLine wins over
// tfWordBreak.
int AlignmentFor(TTextFormat format)
{
    int flags = 0;
    flags |= format.Contains(tfCenter) ? Qt::AlignHCenter : format.Contains(tfRight) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= format.Contains(tfVerticalCenter) ? Qt::AlignVCenter
        : format.Contains(tfBottom)            ? Qt::AlignBottom
                                               : Qt::AlignTop;
    flags |= format.Contains(tfWordBreak) && !format.Contains(tfSingleLine) ? Qt::TextWordWrap : Qt::TextSingleLine;
    return flags;
}

}  // namespace

TSize MeasureText(const TFont& font, std::u16string_view text)
{
    QFontMetrics metrics(ToQFont(font));
    // The width is that of the text on one line, without wrapping; the height is the font's and
    // does not depend on the text, so an empty text still has a line's height.
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void DrawBufferText(HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format)
{
    GdiPixelBuffer pixels {};
    if (!GetDCPixelBuffer(dc, &pixels) || !pixels.bits || text.empty())
        return;
    // This QImage wraps the buffer without copying it, so painting changes the device context
    // itself, and the buffer must outlive the image. At a scale of 1.5, a rect 100 wide covers 150
    // of its pixels.
    QImage image(pixels.bits, pixels.width, pixels.height, pixels.stride, QImage::Format_ARGB32_Premultiplied);
    // The text is laid out in logical pixels and drawn at the buffer's resolution.
    image.setDevicePixelRatio(GetDCScale(dc));
    // Declared after the image so that it is destroyed first: a painter must end before its device
    // goes.
    QPainter painter(&image);
    painter.setFont(ToQFont(font));
    painter.setPen(ToQColor(ColorToRGB(font.Color())));
    QRect area = ToQRect(rect);
    if (!format.Contains(tfNoClip))
        painter.setClipRect(area);
    painter.drawText(area, AlignmentFor(format), ToQString(text));
}

}  // namespace vcl::qt
