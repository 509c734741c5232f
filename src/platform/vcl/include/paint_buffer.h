#pragma once

// An off-screen image of a painted control's window, for a window system that gives the control
// no pixels of its own to paint into (the null backend, Windows' memory device context, Qt where
// a paint does not go to a raster backing store): 32-bit premultiplied pixels (gdi's format,
// which is also the toolkit's) and a device context over them. On a screen with a display scale
// the image is in device pixels (the control's logical size times the scale, rounded up) and the
// device context carries the scale. It is kept from one paint to the next and made anew only
// when the device size changes.

#include "gdi.h"

namespace vcl {

class PaintBuffer {
public:
    PaintBuffer() = default;
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    // Gives the buffer this logical size at this display scale: the pixels and the device
    // context stay when it already has that device size. False (and no buffer) when the size is
    // negative, the scale out of gdi's range, the device size too large or memory runs out.
    bool Resize(int width, int height, double scale = 1.0);

    HDC Handle() const { return FDC; }
    // Null bits for an empty buffer.
    GdiPixelBuffer Pixels() const;

private:
    void Release();

    HDC FDC = nullptr;
};

}  // namespace vcl
