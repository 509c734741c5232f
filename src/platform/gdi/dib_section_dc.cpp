// Memory device contexts on Windows: a top-down 32-bit DIB section selected into a DC
// compatible with the screen, so GDI, GDI+ and our own code all draw into the same pixels.

#include <cstring>

#include "dc_size.h"
#include "gdi.h"

namespace {

// The DIB section selected into the device context, when it has one.
bool SelectedDibSection(HDC dc, DIBSECTION* section)
{
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    return bitmap && GetObjectW(bitmap, sizeof(DIBSECTION), section) == int(sizeof(DIBSECTION));
}

}  // namespace

HDC CreateMemoryDC(std::int32_t width, std::int32_t height)
{
    if (!IsValidDCSize(width, height))
        return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc || width == 0 || height == 0)
        return dc;  // an empty one keeps the DC's own 1 x 1 placeholder bitmap
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows from the top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap)
            DeleteObject(bitmap);
        DeleteDC(dc);
        return nullptr;
    }
    std::memset(bits, 0, std::size_t(width) * 4 * std::size_t(height));
    SelectObject(dc, bitmap);
    return dc;
}

bool DeleteMemoryDC(HDC dc)
{
    if (!dc)
        return false;
    DIBSECTION section {};
    HGDIOBJ bitmap = SelectedDibSection(dc, &section) ? GetCurrentObject(dc, OBJ_BITMAP) : nullptr;
    // Deleting the DC first leaves the bitmap selected nowhere, so it may be deleted next.
    bool deleted = DeleteDC(dc) != 0;
    if (bitmap)
        DeleteObject(bitmap);
    return deleted;
}

bool GetDCPixelBuffer(HDC dc, GdiPixelBuffer* out)
{
    if (!dc || !out)
        return false;
    DIBSECTION section {};
    if (!SelectedDibSection(dc, &section)) {
        // A memory DC without a DIB section is an empty one of ours; any other DC has no buffer.
        if (GetObjectType(dc) != OBJ_MEMDC)
            return false;
        *out = {nullptr, 0, 0, 0};
        return true;
    }
    // The system reports every DIB section's height as positive, so a bottom-up one cannot be
    // told apart here; this layer makes only top-down ones.
    const BITMAP& bitmap = section.dsBm;
    if (bitmap.bmBitsPixel != 32 || !bitmap.bmBits)
        return false;
    *out = {static_cast<std::uint8_t*>(bitmap.bmBits), bitmap.bmWidth, bitmap.bmHeight, bitmap.bmWidthBytes};
    return true;
}
