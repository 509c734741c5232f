#pragma once

// The figure the panel draws, shared by its painting and by its description for screen
// readers, so that the two cannot tell different stories.

namespace shear {

// The rectangle, and the ellipse inscribed in it, before the shear: its top-left corner at the
// panel's centre.
constexpr int kFigureWidth = 130;
constexpr int kFigureHeight = 100;
// The word centred in the rectangle, and its font family, looked up among the installed fonts.
constexpr const char16_t* kWord = u"KAVRIN";
constexpr const char16_t* kWordFontFamily = u"Arial Black";

}  // namespace shear
