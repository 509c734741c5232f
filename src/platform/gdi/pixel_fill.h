#pragma once

// Writing one opaque colour into a rectangle of a pixel buffer, the one loop behind every solid
// fill of the layer's own buffers (FillSolidRect), on both systems.

#include "gdi.h"

// The part of rect that lies inside the buffer; empty (left >= right or top >= bottom) when
// none does.
RECT ClippedToBuffer(const RECT& rect, const GdiPixelBuffer& buffer);

// Writes color, opaque, into every pixel of rect, which lies inside the buffer (it may be
// empty).
void FillPixels(const GdiPixelBuffer& buffer, const RECT& rect, COLORREF color);
