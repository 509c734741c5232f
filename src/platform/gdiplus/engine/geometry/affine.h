#pragma once

// A 3 x 2 affine matrix in GDI+'s convention: a point (x, y) maps to
// (m11 x + m21 y + dx, m12 x + m22 y + dy). Elements are stored as the API's floats; products
// are formed in double so that chaining a few transforms loses nothing visible.

#include <algorithm>
#include <cmath>

namespace gdiplus_engine {

struct DevicePoint {
    double x;
    double y;
};

struct Affine {
    float m11 = 1.0f;
    float m12 = 0.0f;
    float m21 = 0.0f;
    float m22 = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;

    DevicePoint Apply(double x, double y) const
    {
        return {double(m11) * x + double(m21) * y + double(dx), double(m12) * x + double(m22) * y + double(dy)};
    }

    double Determinant() const { return double(m11) * double(m22) - double(m12) * double(m21); }

    bool IsInvertible() const
    {
        double det = Determinant();
        return std::isfinite(det) && det != 0.0;
    }

    // The longest a unit vector can become: the larger singular value of the linear part. It
    // says how wide a one-unit pen gets on the device.
    double MaxStretch() const
    {
        double a = m11, b = m12, c = m21, d = m22;
        double sum = a * a + b * b + c * c + d * d;
        double det = a * d - b * c;
        double root = std::sqrt(std::max(0.0, sum * sum - 4.0 * det * det));
        return std::sqrt((sum + root) / 2.0);
    }

    // The shortest a unit vector can become: the smaller singular value, |det| / MaxStretch.
    double MinStretch() const
    {
        double max = MaxStretch();
        return max > 0.0 ? std::fabs(Determinant()) / max : 0.0;
    }
};

// From logical to device pixels at a display scale: a logical pixel spans `scale` device
// pixels, and a logical pixel's centre (an integer point) lands in the middle of them, so that
// pixel (0, 0) of the logical picture covers device pixels 0..scale-1 as the toolkit places it.
inline Affine DisplayScaling(float scale)
{
    const float centre = (scale - 1.0f) / 2.0f;
    return {scale, 0.0f, 0.0f, scale, centre, centre};
}

// first then second: the matrix that applies first, then second. Returns false, leaving out
// untouched, when an element would not be a finite float.
bool Compose(const Affine& first, const Affine& second, Affine* out);

// Whether every element is finite.
bool IsFinite(const Affine& matrix);

}  // namespace gdiplus_engine
