#pragma once

// The off-screen image a painted control draws into: 32-bit premultiplied pixels (gdi's
// format, which is also the toolkit's) and a device context over them. It is kept from one
// paint to the next and made anew only when the control's size changes.

#include "gdi.h"

namespace vcl {

class PaintBuffer {
public:
    PaintBuffer() = default;
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    // Gives the buffer this size: the pixels and the device context stay when it already has it.
    // False (and no buffer) when the size is negative, too large or memory runs out.
    bool Resize(int width, int height);
    // Transparent black everywhere: what a control that is not opaque paints on.
    void Clear();

    HDC Handle() const { return FDC; }
    // Null bits for an empty buffer.
    GdiPixelBuffer Pixels() const;

private:
    HDC FDC = nullptr;
};

}  // namespace vcl
