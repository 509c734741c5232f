#pragma once

// Colours as the device buffer stores them: 32-bit premultiplied 0xAARRGGBB.

#include <cstdint>

namespace gdiplus_engine {

// An API colour (0xAARRGGBB, straight alpha) in the buffer's premultiplied form.
inline std::uint32_t Premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
}

// background + (foreground - background) x weight / 255 per channel of two API colours, alpha
// included, rounded to the nearest.
inline std::uint32_t Mix(std::uint32_t background, std::uint32_t foreground, std::uint32_t weight)
{
    auto channel = [&](int shift) {
        std::uint32_t b = (background >> shift) & 0xFF;
        std::uint32_t f = (foreground >> shift) & 0xFF;
        return ((b * (255 - weight) + f * weight + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Source-over of a premultiplied colour onto a premultiplied pixel.
inline std::uint32_t BlendOver(std::uint32_t source, std::uint32_t destination)
{
    std::uint32_t inverse = 255 - (source >> 24);
    if (inverse == 0)
        return source;
    auto channel = [&](int shift) {
        std::uint32_t s = (source >> shift) & 0xFF;
        std::uint32_t d = (destination >> shift) & 0xFF;
        return (s + (d * inverse + 127) / 255) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace gdiplus_engine
