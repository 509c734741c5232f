#pragma once

// GDI+'s dash styles as runs of on and off lengths, in pen widths, starting with a dash (or
// dot) at the first point of a figure.

#include "gdiplus_flat.h"

#include <cmath>
#include <span>

namespace gdiplus_engine {

inline constexpr double kDash[] = {3, 1};
inline constexpr double kDot[] = {1, 1};
inline constexpr double kDashDot[] = {3, 1, 1, 1};
inline constexpr double kDashDotDot[] = {3, 1, 1, 1, 1, 1};

// The runs for a style: on, off, on, off... Empty for solid lines.
inline std::span<const double> DashRuns(DashStyle style)
{
    switch (style) {
    case DashStyleDash:
        return kDash;
    case DashStyleDot:
        return kDot;
    case DashStyleDashDot:
        return kDashDot;
    case DashStyleDashDotDot:
        return kDashDotDot;
    default:
        return {};
    }
}

// Whether the pixel at the given distance along a figure (in pixels, 0 for the first) falls on
// a dash when every run is one pixel per unit.
inline bool DashCovers(std::span<const double> runs, double index)
{
    if (runs.empty())
        return true;
    double period = 0;
    for (double run : runs)
        period += run;
    double position = std::fmod(index, period);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (position < runs[i])
            return i % 2 == 0;
        position -= runs[i];
    }
    return false;
}

}  // namespace gdiplus_engine
