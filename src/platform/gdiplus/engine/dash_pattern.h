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

// Where a one-pixel pen is in the dash pattern as it walks a figure pixel by pixel (one pixel
// per unit), starting on the first dash at the figure's first pixel.
class DashCounter {
public:
    explicit DashCounter(std::span<const double> runs) : runs_(runs)
    {
        for (double run : runs)
            period_ += run;
    }

    bool Dashed() const { return !runs_.empty(); }

    void Restart()
    {
        run_ = 0;
        position_ = 0;
        on_ = true;
    }

    // Whether the current pixel falls on a dash.
    bool On() const { return on_; }

    void Advance(double pixels)
    {
        if (runs_.empty())
            return;
        if (pixels >= period_)
            pixels = std::fmod(pixels, period_);  // whole periods change nothing
        position_ += pixels;
        while (position_ >= runs_[run_]) {
            position_ -= runs_[run_];
            run_ = (run_ + 1) % runs_.size();
        }
        on_ = run_ % 2 == 0;
    }

private:
    std::span<const double> runs_;
    double period_ = 0;
    std::size_t run_ = 0;
    double position_ = 0;  // pixels into the current run
    bool on_ = true;
};

}  // namespace gdiplus_engine
