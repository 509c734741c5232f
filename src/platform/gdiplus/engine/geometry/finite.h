#pragma once

// Checks that keep non-finite and out-of-range numbers out of the engine.

#include <cmath>
#include <limits>

namespace gdiplus_engine {

template<class... Values>
bool AllFinite(Values... values)
{
    return (std::isfinite(values) && ...);
}

// Whether a double survives conversion to float as a finite number.
inline bool FitsFloat(double value)
{
    // Not for infinities, nor for NaN, which compares false.
    return std::fabs(value) <= double(std::numeric_limits<float>::max());
}

}  // namespace gdiplus_engine
