#pragma once

// Sets that describe a control: the parent edges it keeps its distance to, and its style.

#include "set.h"

enum TAnchorKind {
    akLeft,
    akTop,
    akRight,
    akBottom
};
using TAnchors = Set<TAnchorKind>;

// csOpaque: the control covers its whole client area when it paints, so nothing is erased
// beneath it first. csParentBackground: the parent's background shows where the control does
// not paint. The other members are kept for code that tests them.
enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csParentBackground
};
using TControlStyle = Set<TControlStyleItem>;

// What a control is to assistive technology (a screen reader announces it by this): a plain
// area, a top-level window, a text label, a slider, a picture.
enum TAccessibleRole {
    arClient,
    arWindow,
    arStaticText,
    arSlider,
    arGraphic
};
