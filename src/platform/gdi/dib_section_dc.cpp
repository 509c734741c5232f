// Memory device contexts on Windows: a top-down 32-bit DIB section selected into a DC
// compatible with the screen, so GDI, GDI+ and our own code all draw into the same pixels.

#include <cmath>
#include <cstring>
#include <map>

#include "device_context_p.h"
#include "gdi.h"
#include "pixel_fill.h"

namespace {

// The DIB section selected into the device context, when it has one.
bool SelectedDibSection(HDC dc, DIBSECTION* section)
{
    HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    return bitmap && GetObjectW(bitmap, sizeof(DIBSECTION), section) == int(sizeof(DIBSECTION));
}

// The display scales of the memory device contexts made here; the system's device contexts
// have no place of their own for one. Only the user-interface thread paints.
std::map<HDC, double>& Scales()
{
    static std::map<HDC, double> scales;
    return scales;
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
    Scales().erase(dc);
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

bool SetDCScale(HDC dc, double scale)
{
    if (!dc || GetObjectType(dc) != OBJ_MEMDC || !std::isfinite(scale) || scale < kMinDCScale || scale > kMaxDCScale)
        return false;
    if (scale == 1.0)
        Scales().erase(dc);
    else
        Scales()[dc] = scale;
    return true;
}

double GetDCScale(HDC dc)
{
    auto found = dc ? Scales().find(dc) : Scales().end();
    return found == Scales().end() ? 1.0 : found->second;
}

bool FillWithoutPixelBuffer(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    if (!brush)
        return false;
    bool filled = FillRect(dc, &rect, brush) != 0;
    DeleteObject(brush);
    return filled;
}

bool FillPixelBufferRect(HDC dc, const RECT& rect, COLORREF color)
{
    GdiPixelBuffer buffer {};
    if (!GetDCPixelBuffer(dc, &buffer))
        return false;
    FillPixels(buffer, ClippedToBuffer(rect, buffer), color);
    return true;
}
