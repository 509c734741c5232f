#pragma once

// Where a drawing call may write, told to the graphics' device context before it writes (gdi.h,
// NoteDCDrawn), so that the device context knows which of its pixels still hold the background
// of its last whole fill. The bounds are those of the path's points on the device, Bezier
// control points included (a curve lies within the hull of its control points), widened by
// reach, how far the painter's pixels go beyond the path's outline (a wide pen's half width
// and its miters), and by a pixel on every side for the painters' rounding to pixel centres:
// the fill takes pixels whose centres lie inside the outline, the one-pixel pen the rounded
// points of its segments, Cairo's aliased band the pixels whose centres it covers. Where the
// points' device coordinates are not finite, the device context is told nothing is known.

#include "flat/handles.h"
#include "geometry/affine.h"
#include "geometry/path_data.h"

namespace gdiplus_engine {

void NoteDrawn(const GpGraphics& graphics, const PathData& path, const Affine& toDevice, double reach);

}  // namespace gdiplus_engine
