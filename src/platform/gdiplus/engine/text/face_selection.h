#pragma once

// Chooses which face of a family serves a GDI+-style style request.

#include "font_family_entry.h"

#include <cstddef>
#include <optional>
#include <span>

namespace gdiplus_engine {

inline constexpr FontStyleBits kStyleBold = 1;
inline constexpr FontStyleBits kStyleItalic = 2;
inline constexpr FontStyleBits kStyleUnderline = 4;
inline constexpr FontStyleBits kStyleStrikeout = 8;
inline constexpr FontStyleBits kKnownStyleBits = kStyleBold | kStyleItalic | kStyleUnderline | kStyleStrikeout;

// The index of the face that serves style, or nothing when no face fits. Italic asks for a
// slanted face and regular for an upright one; bold asks for a face of weight 600 or more, while
// regular takes the upright face nearest to weight 400, however heavy: a family whose only face
// is a black weight is its own regular, as such families are on the system they come from.
// Underline and strikeout do not choose a face. Unknown bits are the caller's to refuse.
std::optional<std::size_t> SelectFace(std::span<const FaceDescription> faces, FontStyleBits style);

}  // namespace gdiplus_engine
