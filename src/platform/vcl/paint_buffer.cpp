#include "paint_buffer.h"

#include <cstring>

namespace vcl {

PaintBuffer::~PaintBuffer()
{
    if (FDC)
        DeleteMemoryDC(FDC);
}

bool PaintBuffer::Resize(int width, int height)
{
    GdiPixelBuffer current = Pixels();
    if (FDC && current.width == width && current.height == height)
        return true;
    // The new buffer is made before the old one goes, so a resize never hands back the same
    // memory and a failed one leaves no stale size behind.
    HDC replacement = CreateMemoryDC(width, height);
    if (FDC)
        DeleteMemoryDC(FDC);
    FDC = replacement;
    return FDC != nullptr;
}

void PaintBuffer::Clear()
{
    GdiPixelBuffer pixels = Pixels();
    if (pixels.bits)
        std::memset(pixels.bits, 0, std::size_t(pixels.stride) * std::size_t(pixels.height));
}

GdiPixelBuffer PaintBuffer::Pixels() const
{
    GdiPixelBuffer pixels {nullptr, 0, 0, 0};
    if (FDC)
        GetDCPixelBuffer(FDC, &pixels);
    return pixels;
}

}  // namespace vcl
