#include "gdi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

struct HDC__ {
    GdiPixelBuffer buffer;
    std::unique_ptr<std::uint8_t[]> owned;  // null when the caller owns the memory
};

namespace {

bool SizeIsValid(std::int32_t width, std::int32_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxDCSide && height <= kMaxDCSide;
}

std::uint32_t OpaquePixel(COLORREF color)
{
    return 0xFF000000u | (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8)
        | GetBValue(color);
}

}  // namespace

HDC CreateBufferDC(void* bits, std::int32_t width, std::int32_t height, std::int32_t stride)
{
    if (!SizeIsValid(width, height) || stride < 0 || stride % 4 != 0 || std::int64_t(stride) < std::int64_t(width) * 4)
        return nullptr;
    bool empty = width == 0 || height == 0;
    if (!bits && !empty)
        return nullptr;
    auto* dc = new (std::nothrow) HDC__ {};
    if (!dc)
        return nullptr;
    dc->buffer = {static_cast<std::uint8_t*>(bits), width, height, stride};
    return dc;
}

HDC CreateMemoryDC(std::int32_t width, std::int32_t height)
{
    if (!SizeIsValid(width, height))
        return nullptr;
    std::int32_t stride = width * 4;
    std::size_t bytes = std::size_t(stride) * std::size_t(height);
    std::unique_ptr<std::uint8_t[]> memory;
    if (bytes > 0) {
        memory.reset(new (std::nothrow) std::uint8_t[bytes]);
        if (!memory)
            return nullptr;
        std::memset(memory.get(), 0, bytes);
    }
    auto* dc = new (std::nothrow) HDC__ {};
    if (!dc)
        return nullptr;
    dc->buffer = {memory.get(), width, height, stride};
    dc->owned = std::move(memory);
    return dc;
}

bool DeleteDC(HDC dc)
{
    if (!dc)
        return false;
    delete dc;
    return true;
}

bool GetDCPixelBuffer(HDC dc, GdiPixelBuffer* out)
{
    if (!dc || !out)
        return false;
    *out = dc->buffer;
    return true;
}

bool FillSolidRect(HDC dc, const RECT* rect, COLORREF color)
{
    if (!dc || !rect)
        return false;
    const GdiPixelBuffer& buffer = dc->buffer;
    std::int32_t left = std::clamp(rect->left, 0, buffer.width);
    std::int32_t right = std::clamp(rect->right, 0, buffer.width);
    std::int32_t top = std::clamp(rect->top, 0, buffer.height);
    std::int32_t bottom = std::clamp(rect->bottom, 0, buffer.height);
    if (left >= right || top >= bottom)
        return true;
    auto row = [&](std::int32_t y) {
        return reinterpret_cast<std::uint32_t*>(buffer.bits + std::size_t(y) * std::size_t(buffer.stride)) + left;
    };
    // The first row pixel by pixel, the others copied from it: a copy moves a cache line at a
    // time where the compiler's loop stores one pixel, which is what a panel's background costs.
    std::uint32_t* first = row(top);
    std::fill(first, first + (right - left), OpaquePixel(color));
    const std::size_t rowBytes = std::size_t(right - left) * sizeof(std::uint32_t);
    for (std::int32_t y = top + 1; y < bottom; ++y)
        std::memcpy(row(y), first, rowBytes);
    return true;
}
