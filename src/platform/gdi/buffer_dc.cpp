// Device contexts of our own, over pixel buffers (Linux).

#include <sys/mman.h>

#include <cmath>
#include <memory>
#include <new>

#include "device_context_p.h"
#include "gdi.h"
#include "paint_record_p.h"
#include "pixel_fill.h"

namespace {

// A buffer of its own is mapped from the system and unmapped when the device context goes, so
// that its memory goes back to the system at once. Taken from the allocator instead, a buffer
// of a large window would stay with the process after the window shrinks: the allocator keeps
// freed blocks of that size for later and raises its threshold for mapping blocks directly
// each time it unmaps one. Fresh pages also come zeroed, which is the cleared buffer asked for.
struct UnmapPixels {
    std::size_t bytes = 0;
    void operator()(std::uint8_t* bits) const { munmap(bits, bytes); }
};
using OwnedPixels = std::unique_ptr<std::uint8_t[], UnmapPixels>;

OwnedPixels MapPixels(std::size_t bytes)
{
    void* bits = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bits == MAP_FAILED)
        return OwnedPixels(nullptr, UnmapPixels {});
    return OwnedPixels(static_cast<std::uint8_t*>(bits), UnmapPixels {bytes});
}

}  // namespace

struct HDC__ {
    GdiPixelBuffer buffer;
    OwnedPixels owned;  // null when the caller owns the memory
    double scale = 1.0;
    PaintRecord record;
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
    OwnedPixels memory(nullptr, UnmapPixels {});
    if (bytes > 0) {
        memory = MapPixels(bytes);
        if (!memory)
            return nullptr;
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
    if (!GetDCDrawingBuffer(dc, out))
        return false;
    dc->record.Forget();
    return true;
}

bool GetDCDrawingBuffer(HDC dc, GdiPixelBuffer* out)
{
    if (!dc || !out)
        return false;
    *out = dc->buffer;
    return true;
}

bool GetDCPaintRecord(HDC dc, GdiPaintRecord* out)
{
    if (!dc || !out)
        return false;
    *out = dc->record.Record();
    return true;
}

bool SetDCPaintRecord(HDC dc, const GdiPaintRecord* record)
{
    if (!dc || !record || !PaintRecord::IsValid(*record, dc->buffer.width, dc->buffer.height))
        return false;
    dc->record.Vouch(*record);
    return true;
}

bool NoteDCDrawn(HDC dc, const RECT* bounds)
{
    if (!dc)
        return false;
    if (bounds)
        dc->record.Drew(ClippedToBuffer(*bounds, dc->buffer));
    else
        dc->record.Forget();
    return true;
}

bool FillPixelBufferRect(HDC dc, const RECT& rect, COLORREF color)
{
    const RECT clipped = ClippedToBuffer(rect, dc->buffer);
    if (clipped.left < clipped.right && clipped.top < clipped.bottom)
        dc->record.Fill(clipped, dc->buffer.width, dc->buffer.height, color,
            [&](const RECT& part) { FillPixels(dc->buffer, part, color); });
    return true;
}

bool SetDCScale(HDC dc, double scale)
{
    if (!dc || !std::isfinite(scale) || scale < kMinDCScale || scale > kMaxDCScale)
        return false;
    dc->scale = scale;
    return true;
}

double GetDCScale(HDC dc) { return dc ? dc->scale : 1.0; }

// Every device context here has a pixel buffer.
bool FillWithoutPixelBuffer(HDC, const RECT&, COLORREF) { return false; }
