#pragma once

// Which enum values the flat API knows. Callers can pass any integer; these decide what is
// refused with InvalidParameter.

#include "gdiplus_flat.h"

namespace gdiplus_engine {

inline bool IsKnown(FillMode mode) { return mode == FillModeAlternate || mode == FillModeWinding; }
inline bool IsKnown(MatrixOrder order) { return order == MatrixOrderPrepend || order == MatrixOrderAppend; }
inline bool IsKnown(HatchStyle style) { return style >= HatchStyleMin && style <= HatchStyleMax; }
inline bool IsKnown(DashStyle style) { return style >= DashStyleSolid && style <= DashStyleCustom; }
inline bool IsKnown(Unit unit) { return unit >= UnitWorld && unit <= UnitMillimeter; }
inline bool IsKnown(StringAlignment align)
{
    return align == StringAlignmentNear || align == StringAlignmentCenter || align == StringAlignmentFar;
}

}  // namespace gdiplus_engine
