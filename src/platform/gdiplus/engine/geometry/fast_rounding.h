#pragma once

// floor, ceil and rounding to whole numbers without a library call: the baseline x86-64 target
// has no rounding instruction, so std::floor and std::ceil are calls, and the scan converter and
// the one-pixel pen round a few times per pixel.

#include <cmath>
#include <cstdint>

namespace gdiplus_engine {

// Values beyond this take the library's way.
inline constexpr double kFastRoundingLimit = 1 << 30;

inline double FastFloor(double value)
{
    if (!(std::fabs(value) < kFastRoundingLimit))
        return std::floor(value);
    auto truncated = std::int32_t(value);
    return double(truncated - (double(truncated) > value));
}

inline double FastCeil(double value)
{
    if (!(std::fabs(value) < kFastRoundingLimit))
        return std::ceil(value);
    auto truncated = std::int32_t(value);
    return double(truncated + (double(truncated) < value));
}

// Halves round up, as pixel centres are chosen.
inline double RoundHalfUp(double value) { return FastFloor(value + 0.5); }

// The first integer >= value, clamped to [low, high]; safe for values far outside int range,
// and low for NaN.
inline std::int32_t CeilClamped(double value, std::int32_t low, std::int32_t high)
{
    if (!(value > double(low)))
        return low;
    if (value >= double(high))
        return high;
    // Within int range here; truncation is the ceiling of a negative value and one short of a
    // positive one's.
    const auto whole = std::int32_t(value);
    return whole + std::int32_t(double(whole) < value);
}

}  // namespace gdiplus_engine
