// Device contexts of our own, over pixel buffers (Linux).

#include <cstring>
#include <memory>
#include <new>

#include "dc_size.h"
#include "gdi.h"

struct HDC__ {
    GdiPixelBuffer buffer;
    std::unique_ptr<std::uint8_t[]> owned;  // null when the caller owns the memory
};

HDC CreateBufferDC(void* bits, std::int32_t width, std::int32_t height, std::int32_t stride)
{
    if (!IsValidDCSize(width, height) || stride < 0 || stride % 4 != 0
        || std::int64_t(stride) < std::int64_t(width) * 4)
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
    if (!IsValidDCSize(width, height))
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

bool DeleteMemoryDC(HDC dc) { return DeleteDC(dc); }

bool GetDCPixelBuffer(HDC dc, GdiPixelBuffer* out)
{
    if (!dc || !out)
        return false;
    *out = dc->buffer;
    return true;
}
