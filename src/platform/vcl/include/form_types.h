#pragma once

// The settings of a form that its window shows.

#include "set.h"

// The boxes of the caption bar. Without biSystemMenu there is none: no close box, and no
// minimise or maximise box either.
enum TBorderIcon {
    biSystemMenu,
    biMinimize,
    biMaximize,
    biHelp
};
using TBorderIcons = Set<TBorderIcon>;

// Where a form appears when first shown. poDesigned keeps Left and Top; poScreenCenter centres
// it on the screen; poMainFormCenter centres it on the main form, or on the screen for the main
// form itself; poOwnerFormCenter on the form that owns it; poDesktopCenter on the whole desktop.
// poDefault, poDefaultPosOnly and poDefaultSizeOnly leave the position to the window system.
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
