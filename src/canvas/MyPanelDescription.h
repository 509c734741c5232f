#pragma once

// The panel's picture described in full for the ear, as a screen reader reads it on demand:
// the shear in words, where the rectangle's corners land relative to the panel's centre (to a
// tenth of a pixel), and whether the word is drawn and, when not, why.
//
//   x becomes x plus 0.75 times y, and y becomes y plus 0.00 times x. The top left corner stays
//   at the centre, the top right corner lands 130 right, the bottom right corner 205 right and
//   100 down, and the bottom left corner 75 right and 100 down. The word KAVRIN is drawn.

#include <vcl.h>

#include "MyPanelFigure.h"
#include "MyPanelLanguage.h"

namespace shear {

// xAddValue and yAddValue are the matrix terms as the panel keeps them (x' = x + xAddValue y,
// y' = yAddValue x + y).
UnicodeString SpokenDescription(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language);

}  // namespace shear
