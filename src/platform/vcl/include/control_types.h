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

enum TControlStyleItem {
    // The control covers its whole client area when it paints, so nothing is erased beneath it
    // first (and the backends' windows are told they are opaque).
    csOpaque,
    // The parent's background shows where the control does not paint.
    csParentBackground,
    // Accepted, with no effect: kept so that code written for the class library may set and
    // test them.
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csSetCaption,
    csDoubleClicks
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
