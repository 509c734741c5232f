// Matrices.

#include "flat_call.h"
#include "geometry/finite.h"
#include "handles.h"

#include <algorithm>
#include <iterator>

using namespace gdiplus_engine;

// The identity matrix; the null check, the engine check and clearing the output are left to
// GdipCreateMatrix2.
GpStatus WINGDIPAPI GdipCreateMatrix(GpMatrix** matrix) { return GdipCreateMatrix2(1, 0, 0, 1, 0, 0, matrix); }

GpStatus WINGDIPAPI GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix)
{
    ClearOutput(matrix);
    return FlatCall([&](EngineState&) {
        // Only finiteness is required. A singular matrix is allowed as an object and is refused
        // later, by GdipSetWorldTransform.
        if (!matrix || !AllFinite(m11, m12, m21, m22, dx, dy))
            return InvalidParameter;
        *matrix = new GpMatrix {{m11, m12, m21, m22, dx, dy}};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipDeleteMatrix(GpMatrix* matrix) { return FlatDelete(matrix); }

GpStatus WINGDIPAPI GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    return FlatCall([&](EngineState&) {
        if (!matrix || !AllFinite(m11, m12, m21, m22, dx, dy))
            return InvalidParameter;
        // All six elements change together, after the checks, so a refused call leaves the old
        // matrix whole.
        matrix->elements = {m11, m12, m21, m22, dx, dy};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetMatrixElements(const GpMatrix* matrix, REAL* matrixOut)
{
    return FlatCall([&](EngineState&) {
        if (!matrix || !matrixOut)
            return InvalidParameter;
        const Affine& m = matrix->elements;
        // The API's order is spelled out by name, so it does not depend on how Affine lays out its
        // members. The caller's array must have room for six values.
        const REAL elements[6] = {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy};
        std::copy(std::begin(elements), std::end(elements), matrixOut);
        return Ok;
    });
}
