#pragma once

// Device contexts over 32-bit pixel buffers: the surface that both the widget layer (a
// control's canvas) and the GDI+-style layer (a Graphics created from that canvas) draw on.
//
// One pixel format everywhere: 32 bits per pixel, premultiplied alpha, stored as the native
// 32-bit value 0xAARRGGBB (so B, G, R, A bytes on little-endian machines). That is Cairo's
// CAIRO_FORMAT_ARGB32 and Qt's QImage::Format_ARGB32_Premultiplied, so one buffer passes
// between them without conversion.
//
// Every function refuses null, negative or inconsistent arguments and reports it in its
// result (a null handle or false); none of them trusts its input.

#include <cstdint>

struct HDC__;
using HDC = HDC__*;

// A colour as the widget layer stores it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF color) { return std::uint8_t(color); }
constexpr std::uint8_t GetGValue(COLORREF color) { return std::uint8_t(color >> 8); }
constexpr std::uint8_t GetBValue(COLORREF color) { return std::uint8_t(color >> 16); }

// A rectangle in device pixels; right and bottom are exclusive.
struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// What a device context draws into. stride is in bytes, at least width * 4 and a multiple of 4.
struct GdiPixelBuffer {
    std::uint8_t* bits;
    std::int32_t width;
    std::int32_t height;
    std::int32_t stride;
};

// The largest side a device context accepts; keeps width * height * 4 far from overflow.
constexpr std::int32_t kMaxDCSide = 1 << 15;

// A device context over memory the caller owns and keeps alive until DeleteDC. A 0 x 0 buffer
// may have null bits. Returns null for null bits with a non-empty size, a negative or too large
// size, or a stride that is not a multiple of 4 or shorter than a row.
HDC CreateBufferDC(void* bits, std::int32_t width, std::int32_t height, std::int32_t stride);

// A device context that owns a buffer of its own, cleared to transparent black. Returns null
// for a negative or too large size, or when memory runs out.
HDC CreateMemoryDC(std::int32_t width, std::int32_t height);

// Releases the device context (and its buffer, when it owns one). False for a null handle.
bool DeleteDC(HDC dc);

// Reads what the device context draws into. False for a null handle or null out.
bool GetDCPixelBuffer(HDC dc, GdiPixelBuffer* out);

// Fills the part of rect that lies inside the buffer with the opaque colour. An empty or
// inverted rectangle, or one wholly outside, fills nothing and succeeds. False for a null
// handle or null rect.
bool FillSolidRect(HDC dc, const RECT* rect, COLORREF color);
