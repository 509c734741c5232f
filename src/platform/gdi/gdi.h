#pragma once

// Device contexts: the surface that both the widget layer (a control's canvas) and the
// GDI+-style layer (a Graphics created from that canvas) draw on.
//
// The layer's types:
// - HDC, a device context: a handle to what is drawn into. A memory device context owns a
//   buffer of pixels; a buffer device context draws into memory its caller owns.
// - COLORREF, an opaque colour as the widget layer stores it: 0x00BBGGRR, made by RGB and taken
//   apart by GetRValue, GetGValue and GetBValue.
// - RECT, a rectangle in device pixels: left and top inclusive, right and bottom exclusive.
// - GdiPixelBuffer, the pixels of a device context: rows from the top down, 32 bits a pixel,
//   premultiplied alpha, each the native 32-bit value 0xAARRGGBB (B, G, R, A bytes on
//   little-endian machines). That is also Cairo's CAIRO_FORMAT_ARGB32 and Qt's
//   QImage::Format_ARGB32_Premultiplied, so one buffer passes between them without conversion.
// The names and layouts are those of the Windows API, so that on Windows the system's own types
// (<windows.h>) stand in for them and a memory device context is a 32-bit DIB section
// (dib_section_dc.cpp); elsewhere this header defines them and buffer_dc.cpp implements them.
// Code above this layer sees one set of names either way.
//
// Every function refuses null, negative or inconsistent arguments and reports it in its
// result (a null handle or false); none of them trusts its input.

#include <cstdint>

#ifdef _WIN32

// std::min and std::max stay usable next to the system header.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#else

struct HDC__;
using HDC = HDC__*;

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF color) { return std::uint8_t(color); }
constexpr std::uint8_t GetGValue(COLORREF color) { return std::uint8_t(color >> 8); }
constexpr std::uint8_t GetBValue(COLORREF color) { return std::uint8_t(color >> 16); }

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// A device context over memory the caller owns and keeps alive until DeleteDC. A 0 x 0 buffer
// may have null bits. Returns null for null bits with a non-empty size, a negative or too large
// size, or a stride that is not a multiple of 4 or shorter than a row. (Not on Windows, whose
// device contexts draw only into memory of their own: there the memory DC below is the one.)
HDC CreateBufferDC(void* bits, std::int32_t width, std::int32_t height, std::int32_t stride);

// Releases a device context (and its buffer, when it owns one). False for a null handle.
bool DeleteDC(HDC dc);

#endif

// What a device context draws into. stride is in bytes, at least width * 4 and a multiple of 4.
struct GdiPixelBuffer {
    std::uint8_t* bits;
    std::int32_t width;
    std::int32_t height;
    std::int32_t stride;
};

// The largest side a device context accepts; keeps width * height * 4 far from overflow.
constexpr std::int32_t kMaxDCSide = 1 << 15;

// A device context that owns a buffer of its own, cleared to transparent black. Returns null
// for a negative or too large size, or when memory runs out. An empty one (a side of 0) has no
// bits and reads as 0 x 0.
HDC CreateMemoryDC(std::int32_t width, std::int32_t height);

// Releases a device context made by CreateMemoryDC, its buffer included (on Windows the
// system's DeleteDC alone would leave the buffer behind). False for a null handle.
bool DeleteMemoryDC(HDC dc);

// Reads what the device context draws into. False for a null handle or null out, and for a
// device context without a buffer in the layer's pixel format (on Windows, a window's). Elsewhere
// it gives up the device context's paint record (GdiPaintRecord, below): whoever has the pixels
// may write them anywhere.
bool GetDCPixelBuffer(HDC dc, GdiPixelBuffer* out);

// The display scale a device context is drawn for: how many device pixels one logical pixel
// spans (1 on an ordinary screen, 2 on one of twice the density, 1.25 or 1.5 in between). The
// buffer is in device pixels; drawing layers that take logical coordinates (a control's canvas,
// a Graphics made from the context) scale them by it, so that a picture drawn at scale 2 is the
// picture of scale 1 at twice the resolution. A new device context has scale 1. On Windows only
// the memory device contexts CreateMemoryDC makes keep a scale (any other reads 1).
constexpr double kMinDCScale = 0.25;
constexpr double kMaxDCScale = 8.0;

// False, leaving the scale as it was, for a null handle or a scale that is not a finite number
// in kMinDCScale..kMaxDCScale.
bool SetDCScale(HDC dc, double scale);
// 1 for a null handle.
double GetDCScale(HDC dc);

// The device pixel at which a logical edge falls at this scale. Edges are rounded up, so that a
// logical extent of n pixels is covered by DeviceExtent(n) device pixels whatever the scale and
// neighbouring rectangles stay adjoining.
std::int32_t DeviceExtent(std::int32_t logical, double scale);

// Fills the part of rect that lies inside the buffer with the opaque colour. An empty or
// inverted rectangle, or one wholly outside, fills nothing and succeeds. False for a null
// handle or null rect. On Windows a device context without a pixel buffer (a window's) is
// filled by the system.
bool FillSolidRect(HDC dc, const RECT* rect, COLORREF color);

#ifndef _WIN32

// What a device context knows of its pixels, so that a fill of the whole buffer over a picture
// painted there before writes only where that picture drew over its background. (Not on
// Windows, where a window's paint goes to a memory device context and is copied whole.)
//
// The record starts when one opaque colour fills the whole buffer. From then on it notes where
// each write may have gone: a fill of part of the buffer by its rectangle, a call of a drawing
// layer by the device bounds that layer gives for it (NoteDCDrawn). While it is known, every
// pixel outside drawn[0..count) holds background. It is given up, and stays unknown until the
// next fill of the whole buffer, on a write whose bounds are unknown, on more rectangles than
// it holds (a rectangle inside another is not counted), and when the pixels are handed out
// (GetDCPixelBuffer), since whoever has them may write them anywhere.
constexpr std::int32_t kMaxPaintRecordRects = 16;

struct GdiPaintRecord {
    bool known;
    COLORREF background;
    std::int32_t count;
    RECT drawn[kMaxPaintRecordRects];  // inside the buffer, none empty
};

// False for a null handle or null out.
bool GetDCPaintRecord(HDC dc, GdiPaintRecord* out);

// Tells a device context that its pixels hold what record says: the record another device
// context over the same pixels ended with, when nothing has written them since. The next fill
// of the whole buffer with record.background then writes only the drawn rectangles; without
// this, every fill writes all of its rectangle. False, changing nothing, for a null handle or
// record, or a record that is not one GetDCPaintRecord could give (a count out of range, a
// rectangle empty or outside the buffer).
bool SetDCPaintRecord(HDC dc, const GdiPaintRecord* record);

// Notes that a drawing call may have written the pixels inside bounds (device pixels; the part
// outside the buffer is left out). Null bounds: it may have written anywhere, and the record
// is given up. False for a null handle.
bool NoteDCDrawn(HDC dc, const RECT* bounds);

// The pixels, as GetDCPixelBuffer reads them, for a drawing layer that notes every write with
// NoteDCDrawn: the record is kept.
bool GetDCDrawingBuffer(HDC dc, GdiPixelBuffer* out);

#endif
