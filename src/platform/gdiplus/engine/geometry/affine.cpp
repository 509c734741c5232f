/*
 * Chains two affine maps into one and tests matrices for finite elements, computing in double and
 * narrowing to float only once every result is known to fit.
 */
#include "affine.h"

#include "finite.h"

namespace gdiplus_engine {

bool Compose(const Affine& first, const Affine& second, Affine* out)
{
    // Row vectors: p * first * second.
    double m11 = double(first.m11) * second.m11 + double(first.m12) * second.m21;
    double m12 = double(first.m11) * second.m12 + double(first.m12) * second.m22;
    double m21 = double(first.m21) * second.m11 + double(first.m22) * second.m21;
    double m22 = double(first.m21) * second.m12 + double(first.m22) * second.m22;
    // The first offset passes through the second matrix: an offset of 10, then a scale of 2 with
    // offset 3, gives 10 * 2 + 3 = 23.
    double dx = double(first.dx) * second.m11 + double(first.dy) * second.m21 + second.dx;
    double dy = double(first.dx) * second.m12 + double(first.dy) * second.m22 + second.dy;
    // Writing waits until all six are checked, so out may be one of the inputs.
    if (!FitsFloat(m11) || !FitsFloat(m12) || !FitsFloat(m21) || !FitsFloat(m22) || !FitsFloat(dx) || !FitsFloat(dy))
        return false;
    *out = {float(m11), float(m12), float(m21), float(m22), float(dx), float(dy)};
    return true;
}

bool IsFinite(const Affine& matrix)
{
    return AllFinite(matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy);
}

}  // namespace gdiplus_engine
