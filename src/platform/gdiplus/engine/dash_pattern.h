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
            period_ += runs_[i];
        }
        Restart();
    }

    bool Dashed() const { return count_ != 0; }

    void Restart()
    {
        run_ = 0;
        left_ = runs_[0];
    }

    // Whether the current pixel falls on a dash.
    bool On() const { return (run_ & 1) == 0; }

    // Pixels left in the current run, the current one included: a run of the line can be drawn
    // or passed over that far at once.
    std::int64_t Left() const { return left_; }

    // One pixel on.
    void Step() { Consume(1); }

    // Pixels on within the current run: at most Left().
    void Consume(std::int64_t pixels)
    {
        left_ -= pixels;
        if (left_ == 0)
            NextRun();
    }

    // Any whole number of pixels on, however many.
    void Advance(double pixels)
    {
        if (!Dashed() || !(pixels > 0))
            return;
        // Whole periods change nothing.
        auto rest = std::int64_t(pixels < double(period_) ? pixels : std::fmod(pixels, double(period_)));
        while (rest >= left_) {
            rest -= left_;
            NextRun();
        }
        left_ -= rest;
    }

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
    std::size_t run_ = 0;
    std::int64_t left_ = 1;  // pixels left in the current run, the current one included
};

// A solid line counted as DashCounter counts a dashed one: one run, on, that never ends.
struct SolidRun {
    static constexpr bool On() { return true; }
    static constexpr std::int64_t Left() { return INT64_MAX; }
    static constexpr void Step() { }
    static constexpr void Consume(std::int64_t) { }
    static constexpr void Advance(double) { }
};

}  // namespace gdiplus_engine
