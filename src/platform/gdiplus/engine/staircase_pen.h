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

#include "dash_pattern.h"
#include "flattened_path.h"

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
    // 32-bit coordinates: off-buffer ones are clamped far outside, and the pair fits one
    // register.
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
        bool operator==(const Pixel&) const = default;
    };

    // kInside: the whole figure lies inside the buffer, so nothing is skipped or clipped.
    template<bool kInside>
    void Segment(DevicePoint from, DevicePoint to, bool smoothEnd);
    // Ends a segment on its end vertex's pixel.
    void FinishSegment(DevicePoint to, bool smoothEnd);
    // Adds the next pixel of the figure; a kept pixel is never left out as a corner.
    void Push(Pixel pixel, bool kept);
    void Skip(double pixels);
    void Accept(Pixel pixel);
    template<bool kInside>
    void Plot(Pixel pixel);

    GdiPixelBuffer buffer_;
    std::uint32_t color_;
    bool opaque_;
    DashCounter dash_;

    bool drewAny_ = false;  // whether a pixel of this figure has been accepted or skipped
    Pixel previous_ {};  // the last accepted pixel
    bool havePrevious_ = false;
    Pixel pending_ {};  // held back until the next pixel shows whether it is a corner
    bool havePending_ = false;
    bool pendingKept_ = false;  // whether the pending pixel is a vertex that must stay
    Pixel lastPushed_ {};
    bool havePushed_ = false;
};

}  // namespace gdiplus_engine
