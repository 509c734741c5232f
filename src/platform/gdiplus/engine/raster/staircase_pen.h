#pragma once

// The one-pixel pen: what GDI+ draws, without smoothing, for a pen no wider than one device
// pixel. Each segment becomes a staircase with exactly one pixel per step along its major axis:
// at every whole major coordinate the segment spans, the pixel whose minor coordinate is the
// segment's, rounded. The pixel of every vertex (the rounded point itself) is drawn too, which
// includes both end points and joins consecutive segments without gaps. Where the segments of a
// flattened curve meet, a pixel that would make an L-shaped corner between two diagonal
// neighbours is left out, so curves stay one-pixel staircases; the path's own vertices keep
// their corner pixels. (A polygon stroke one unit wide would instead double pixels on diagonals
// and drop them on steep curves.)
//
// Dashes count pixels along the figure from its first pixel: pixel i is drawn when i falls on
// an "on" run of the dash pattern, one pixel per unit.
//
// Only pixels near the buffer are visited; the rest of a segment is counted, not walked, so an
// enormous line costs no more than a short one. (Counting instead of walking may shift the dash
// phase by one pixel after a stretch off the buffer that starts or ends between pixels.)

#include "geometry/dash_pattern.h"
#include "geometry/flattened_path.h"
#include "staircase_line.h"

#include <gdi.h>

#include <cstdint>
#include <span>
#include <vector>

namespace gdiplus_engine {

class StaircasePen {
public:
    // color is premultiplied; dashRuns as DashRuns gives them (empty for solid).
    StaircasePen(const GdiPixelBuffer& buffer, std::uint32_t color, std::span<const double> dashRuns);

    // points[0..count) with smooth[i] telling whether point i lies inside a flattened curve.
    void DrawFigure(
        const DevicePoint* points, const std::vector<bool>::const_iterator smooth, std::size_t count, bool closed);

private:
    template<bool kDashed>
    void Walk(
        const DevicePoint* points, std::vector<bool>::const_iterator smooth, std::size_t count, bool closed) const;

    PixelWriter writer_;
    GdiPixelBuffer buffer_;
    DashCounter dash_;  // at the first pixel, where every figure starts
};

}  // namespace gdiplus_engine
