#pragma once

// GDI+'s dash styles as runs of on and off lengths, in pen widths, starting with a dash (or
// dot) at the first point of a figure.

#include "gdiplus_flat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The longest period of any style's pattern, in pixels.
inline constexpr std::int64_t kLongestDashPeriod = 8;
static_assert([] {
    for (std::span<const double> runs : {std::span<const double>(kDash), std::span<const double>(kDot),
             std::span<const double>(kDashDot), std::span<const double>(kDashDotDot)}) {
        double period = 0;
        for (double run : runs)
            period += run;
        if (period > kLongestDashPeriod)
            return false;
    }
    return true;
}());

// Where a one-pixel pen is in the dash pattern as it walks a figure pixel by pixel (one pixel
// per unit), starting on the first dash at the figure's first pixel. The runs of every style
// are whole numbers of pixels, so the counter counts whole pixels: small enough to live in
// registers while a line is walked.
class DashCounter {
public:
    explicit DashCounter(std::span<const double> runs) : count_(std::min(runs.size(), kMostRuns))
    {
        for (std::size_t i = 0; i < count_; ++i) {
            runs_[i] = std::int64_t(runs[i]);
            for (std::int64_t pixel = 0; pixel < runs_[i]; ++pixel, ++period_)
                if (i % 2 == 0)
                    onPlaces_[onCount_++] = period_;
        }
        left_ = runs_[0];
    }

    bool Dashed() const { return count_ != 0; }

    // Whether the current pixel falls on a dash.
    bool On() const { return (run_ & 1) == 0; }

    // One pixel on.
    void Step()
    {
        if (--left_ == 0)
            NextRun();
    }

    // Any whole number of pixels on, however many.
    void Advance(double pixels)
    {
        if (!Dashed() || !(pixels > 0))
            return;
        // Whole periods change nothing.
        Advance(std::int64_t(pixels < double(period_) ? pixels : std::fmod(pixels, double(period_))));
    }

    void Advance(std::int64_t pixels)
    {
        auto rest = pixels % period_;
        while (rest >= left_) {
            rest -= left_;
            NextRun();
        }
        left_ -= rest;
    }

    // The pattern as pixels: the current pixel's place in its period, and the places of the
    // pixels on, in order; a long line is drawn a period at a time from them.
    std::int64_t Period() const { return period_; }
    std::int64_t Phase() const
    {
        std::int64_t phase = runs_[run_] - left_;
        for (std::size_t i = 0; i < run_; ++i)
            phase += runs_[i];
        return phase;
    }
    std::span<const std::int64_t> OnPlaces() const { return {onPlaces_, onCount_}; }

private:
    static constexpr std::size_t kMostRuns = 6;

    void NextRun()
    {
        run_ = run_ + 1 == count_ ? 0 : run_ + 1;
        left_ = runs_[run_];
    }

    std::int64_t runs_[kMostRuns] {1};
    std::size_t count_;
    std::int64_t period_ = 0;
    std::int64_t onPlaces_[kLongestDashPeriod] {};
    std::size_t onCount_ = 0;
    std::size_t run_ = 0;
    std::int64_t left_ = 1;  // pixels left in the current run, the current one included
};

}  // namespace gdiplus_engine
