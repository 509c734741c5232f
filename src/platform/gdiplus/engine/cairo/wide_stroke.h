#pragma once

// Pens drawn as bands by Cairo's stroker, without antialiasing.
//
// Pens wider than one logical pixel: flat caps, mitred joins, miter limit 10 (GDI+'s defaults),
// dashes of 3 and 1 pen widths. A UnitWorld pen's band follows the world transform; a UnitPixel
// pen's band is that many logical pixels wide. Both are scaled by the display scale.
//
// The one-pixel pen above a display scale of 1: the picture of what the pen draws at scale 1,
// at the display's resolution, with every edge one device pixel sharp. The one-pixel pen covers
// the pixels its points fall on, so half a pixel beyond each end; at scale s that is a band s
// device pixels wide with square caps (which reach half the band's width beyond each end), and
// each dash of n pixels is an "on" run of n - 1 logical pixels between such caps, each gap of n
// pixels an "off" run of n + 1. The axes of a panel then still reach its edges, and the dash
// pattern is 3 on and 1 off in scaled units.

#include "flat/engine_state.h"
#include "flat/handles.h"

namespace gdiplus_engine {

// Coordinates Cairo's 24.8 fixed point holds with room for its stroker's offsets. A band
// reaching further is refused with ValueOverflow rather than wrapped.
inline constexpr double kCairoSafeCoordinate = 1 << 20;

// toDevice is the graphics' world-to-device transform.
Status StrokeWide(
    EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path, const Affine& toDevice);

Status StrokeScaledHairline(
    EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path, const Affine& toDevice);

}  // namespace gdiplus_engine
