#include "paint_buffer.h"

namespace vcl {

PaintBuffer::~PaintBuffer() { Release(); }

bool PaintBuffer::Resize(int width, int height, double scale)
{
    if (width < 0 || height < 0 || !(scale >= kMinDCScale && scale <= kMaxDCScale)) {
        Release();
        return false;
    }
    const std::int32_t deviceWidth = DeviceExtent(width, scale);
    const std::int32_t deviceHeight = DeviceExtent(height, scale);
    GdiPixelBuffer current = Pixels();
    if (!FDC || current.width != deviceWidth || current.height != deviceHeight) {
        // The new buffer is made before the old one goes, so a resize never hands back the same
        // memory and a failed one leaves no stale size behind.
        HDC replacement = CreateMemoryDC(deviceWidth, deviceHeight);
        Release();
        FDC = replacement;
    }
    return FDC && SetDCScale(FDC, scale);
}

void PaintBuffer::Release()
{
    if (FDC)
        DeleteMemoryDC(FDC);
    FDC = nullptr;
}

GdiPixelBuffer PaintBuffer::Pixels() const
{
    GdiPixelBuffer pixels {nullptr, 0, 0, 0};
    if (FDC)
        GetDCPixelBuffer(FDC, &pixels);
    return pixels;
}

}  // namespace vcl
