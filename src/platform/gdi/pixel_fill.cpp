#include "pixel_fill.h"

#include "portable_paths.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A fill of more bytes than this is written past the processor's caches where it has the stores
// for it (FillPixels), unless the process takes the portable paths only.
constexpr std::size_t kStreamedFillBytes = std::size_t(4) << 20;

std::uint32_t OpaquePixel(COLORREF color)
{
    return 0xFF000000u | (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8)
        | GetBValue(color);
}

}  // namespace

RECT ClippedToBuffer(const RECT& rect, const GdiPixelBuffer& buffer)
{
    return {std::clamp(std::int32_t(rect.left), std::int32_t(0), buffer.width),
        std::clamp(std::int32_t(rect.top), std::int32_t(0), buffer.height),
        std::clamp(std::int32_t(rect.right), std::int32_t(0), buffer.width),
        std::clamp(std::int32_t(rect.bottom), std::int32_t(0), buffer.height)};
}

void FillPixels(const GdiPixelBuffer& buffer, const RECT& rect, COLORREF color)
{
    const std::int32_t left = rect.left, right = rect.right, top = rect.top, bottom = rect.bottom;
    if (left >= right || top >= bottom)
        return;
    // Read once: as far as the compiler knows, each row's copy below may change the buffer's
    // address and stride, which it would then read again for every row: at 344 x 251 that cost
    // about a seventh of the fill.
    std::uint8_t* const bits = buffer.bits;
    const std::size_t stride = std::size_t(buffer.stride);
    auto row = [=](std::int32_t y) { return reinterpret_cast<std::uint32_t*>(bits + std::size_t(y) * stride) + left; };
    const std::uint32_t pixel = OpaquePixel(color);
    const std::size_t rowBytes = std::size_t(right - left) * sizeof(std::uint32_t);
#if defined(__SSE2__)
    // A window-sized background is more than the caches hold: written through them, each line
    // is first read from memory and pushes out one the rest of the paint needs, and the window
    // system then reads the picture from memory all the same. Written past them (non-temporal
    // stores), a key press at 3840 x 2160 costs the program about a quarter less processor
    // time (bench/response_bench.cpp).
    if (rowBytes * std::size_t(bottom - top) > kStreamedFillBytes && !PortablePathsOnly()) {
        const __m128i four = _mm_set1_epi32(std::int32_t(pixel));
        const std::int32_t count = right - left;
        for (std::int32_t y = top; y < bottom; ++y) {
            std::uint32_t* out = row(y);
            std::int32_t x = 0;
            for (; x < count && reinterpret_cast<std::uintptr_t>(out + x) % sizeof four != 0; ++x)
                out[x] = pixel;
            for (; x + 4 <= count; x += 4)
                _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), four);
            for (; x < count; ++x)
                out[x] = pixel;
        }
        // What is drawn next, and whoever reads the picture, sees these stores before its own.
        _mm_sfence();
        return;
    }
#endif
    // The first row pixel by pixel, the others copied from it: a copy moves a cache line at a
    // time where the compiler's loop stores one pixel, which is what a panel's background costs.
    std::uint32_t* first = row(top);
    std::fill(first, first + (right - left), pixel);
    for (std::int32_t y = top + 1; y < bottom; ++y)
        std::memcpy(row(y), first, rowBytes);
}
