#pragma once

// Qt only: the Windows backend hands the layer's UTF-16 text and COLORREF colours to the system
// as they are.
//
// Values of the class library as Qt takes them: UTF-16 text, 0x00BBGGRR colours, rectangles.

#include <QColor>
#include <QRect>
#include <QString>

#include "color.h"
#include "types.h"

namespace vcl::qt {

inline QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

inline QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

inline COLORREF FromQColor(const QColor& color)
{
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

inline QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

inline TRect FromQRect(const QRect& rect) { return Bounds(rect.x(), rect.y(), rect.width(), rect.height()); }

}  // namespace vcl::qt
