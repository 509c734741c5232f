#pragma once

// The shear demonstration's figure, drawn through the wrapper classes with the same calls in the
// same order as the program's panel paints it: a white background, then the rectangle, its
// inscribed ellipse and the word, sheared, hatched under the even-odd rule and outlined, then
// the dashed axes through the centre. Tests use it to look at and probe the whole picture.

#include <gdi.h>

namespace test_support {

inline constexpr unsigned kFigureColor = 0xFF004080;

void DrawShearedFigure(HDC dc, int width, int height, float xAddValue, float yAddValue);

}  // namespace test_support
