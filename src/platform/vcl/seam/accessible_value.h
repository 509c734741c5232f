#pragma once

// A trackbar's position as assistive technology reads and sets it: the position divided by a
// whole number, the divisor (1: the position itself; 100: a position of 75 reads 0.75).

#include <algorithm>
#include <cmath>
#include <optional>

namespace vcl {

class AccessibleValueScale {
public:
    // A divisor below 1 counts as 1.
    explicit AccessibleValueScale(int divisor) : FDivisor(std::max(1, divisor)) { }

    int Divisor() const { return FDivisor; }
    double ValueOf(int position) const { return position / double(FDivisor); }
    // The smallest change of the value: one position.
    double Step() const { return 1.0 / FDivisor; }
    // The position in min..max nearest to value (halves away from zero); none for a value that
    // is not a number.
    std::optional<int> NearestPosition(double value, int min, int max) const
    {
        if (std::isnan(value))
            return std::nullopt;
        // Clamped before rounding, so a huge value cannot overflow the conversion.
        double positions = std::clamp(value * FDivisor, double(min), double(max));
        return int(std::lround(positions));
    }

private:
    int FDivisor;
};

}  // namespace vcl
