#pragma once

// The settings of a trackbar that its window shows.

enum TTrackBarOrientation {
    trHorizontal,
    trVertical
};

// tsNone: no tick marks; tsAuto: one every Frequency positions; tsManual: only at Min and Max.
enum TTickStyle {
    tsNone,
    tsAuto,
    tsManual
};

// Which side the tick marks go: below or right of the groove, above or left, or both.
enum TTickMark {
    tmBottomRight,
    tmTopLeft,
    tmBoth
};
