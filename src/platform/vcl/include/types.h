#pragma once

// Geometry values of the widget layer, in pixels: a rectangle by its edges (right and bottom
// exclusive), a point and a size.

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

constexpr TRect Bounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    return {ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}
