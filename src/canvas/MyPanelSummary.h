#pragma once

// The panel's picture in a few words for the ear, as a screen reader speaks it after the
// sliders settle: the shear with its numbers, how the rectangle leans, and whether the word
// is drawn. Words stand where the full description has symbols ("minus 0.50", not "-0.50").
//
//   sheared 0.75 across and 0.00 down; the rectangle leans right; the word KAVRIN is drawn

#include <string_view>

#include <vcl.h>

#include "MyPanelFigure.h"

namespace shear {

enum class SpokenLanguage { English, Japanese };

// Japanese for a Japanese language tag ("ja", "ja-JP", "ja_JP.UTF-8"), English for any other.
SpokenLanguage SpokenLanguageOf(std::string_view languageTag);

// xAddValue and yAddValue are the matrix terms as the panel keeps them (x' = x + xAddValue y,
// y' = yAddValue x + y).
UnicodeString SpokenSummary(float xAddValue, float yAddValue, WordOutcome word, SpokenLanguage language);

}  // namespace shear
