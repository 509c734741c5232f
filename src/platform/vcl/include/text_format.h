#pragma once

// How a canvas lays text out in a rectangle.

#include "set.h"

enum TTextFormats {
    tfBottom,
    tfCenter,
    tfLeft,
    tfNoClip,
    tfRight,
    tfSingleLine,
    tfTop,
    tfVerticalCenter,
    tfWordBreak
};
using TTextFormat = Set<TTextFormats>;
