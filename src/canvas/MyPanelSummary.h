#pragma once

// The panel's picture in a few words for the ear, as a screen reader speaks it after the
// sliders settle (at most fifteen words): the shear with its numbers, how the rectangle leans,
// and whether the word is drawn. Why the word is left out is the full description's to say.
//
//   Sheared 0.75 across, 0.00 down. Leans right. Word drawn.
//   横に0.75、縦に0.00のせん断。右に傾いています。文字が描かれています。

#include <vcl.h>

#include "MyPanelFigure.h"
#include "MyPanelLanguage.h"

namespace shear {

// xAddValue and yAddValue are the matrix terms as the panel keeps them (x' = x + xAddValue y,
// y' = yAddValue x + y).
UnicodeString SpokenSummary(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language);

}  // namespace shear
