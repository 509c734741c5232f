#pragma once

// What gdi.cpp asks of the device contexts of the system it is built for (buffer_dc.cpp on
// Linux, dib_section_dc.cpp on Windows).

#include "gdi.h"

// Whether a device context of this size can be made.
constexpr bool IsValidDCSize(std::int32_t width, std::int32_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxDCSide && height <= kMaxDCSide;
}

// Fills the part of rect inside the buffer of a device context that has a pixel buffer of the
// layer's format, and notes the fill in its paint record where it keeps one; false, writing
// nothing, when it has no such buffer.
bool FillPixelBufferRect(HDC dc, const RECT& rect, COLORREF color);

// Fills rect (not empty, not inverted) on a device context that has no pixel buffer of the
// layer's format; false when the system cannot, or has no such device contexts.
bool FillWithoutPixelBuffer(HDC dc, const RECT& rect, COLORREF color);
