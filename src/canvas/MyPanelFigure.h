#pragma once

// The figure the panel draws, shared by its painting and by its descriptions for screen
// readers, so that they cannot tell different stories.

#include <string>

namespace shear {

// The rectangle, and the ellipse inscribed in it, before the shear: its top-left corner at the
// panel's centre.
constexpr int kFigureWidth = 130;
constexpr int kFigureHeight = 100;
// The word centred in the rectangle, and its font family, looked up among the installed fonts.
constexpr const char16_t* kWord = u"KAVRIN";
constexpr const char16_t* kWordFontFamily = u"Arial Black";

// The word or its family as the descriptions write it; both are ASCII.
inline std::string Ascii(const char16_t* text)
{
    std::string ascii;
    for (; *text; ++text)
        ascii += char(*text);
    return ascii;
}

// What the last paint did with the word. Only the painting knows whether the path took the
// word (its font family may be missing, or the family may be there and still give no outline),
// so the descriptions read this rather than looking the family up themselves.
enum class WordOutcome {
    NotPainted,  // no paint has run yet
    Drawn,
    FontMissing,  // the family is not installed
    NotAdded,  // the family is there, but the path did not take the word
};

}  // namespace shear
