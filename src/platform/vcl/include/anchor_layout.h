#pragma once

// Where an anchored control goes when its parent's client area changes size. The control keeps
// its distance to each edge it is anchored to; anchored to both edges of an axis it stretches,
// to neither it keeps its centre at the same fraction of the parent. Everything is worked out
// from the bounds the control had when it was last placed (the origin), so a parent shrunk
// below the margins and grown again gives the control its size back. Sizes never go below 0.

#include "control_types.h"

namespace vcl {

struct AnchorOrigin {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int parentWidth = 0;  // the parent's client size when the control was placed
    int parentHeight = 0;
};

struct AnchoredBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const AnchoredBounds&) const = default;
};

AnchoredBounds AnchorBounds(const AnchorOrigin& origin, TAnchors anchors, int parentWidth, int parentHeight);

}  // namespace vcl
