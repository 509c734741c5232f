#pragma once

// Pens wider than one device pixel: Cairo strokes the path as a band (flat caps, mitred joins,
// miter limit 10, GDI+'s defaults), without antialiasing. A UnitWorld pen's band follows the
// world transform; a UnitPixel pen's band is that many device pixels wide.

#include "engine_state.h"
#include "handles.h"

namespace gdiplus_engine {

// Coordinates Cairo's 24.8 fixed point holds with room for its stroker's offsets. A band
// reaching further is refused with ValueOverflow rather than wrapped.
inline constexpr double kCairoSafeCoordinate = 1 << 20;

Status StrokeWide(EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path);

}  // namespace gdiplus_engine
