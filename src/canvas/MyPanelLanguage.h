#pragma once

// The language of what the panel tells a screen reader: one at a time, Japanese for a Japanese
// user and English for any other, so that one voice reads all of it. Numbers are written as a
// screen reader reads them well: a sign in words (a minus sign would be read as a dash, or not
// at all), and no symbol that a screen reader speaks by name at its usual punctuation level
// (primes, equals and plus signs, brackets, colons, semicolons).

#include <cstdio>
#include <string>
#include <string_view>

namespace shear {

enum class SpokenLanguage { English, Japanese };

// Japanese for a Japanese language tag ("ja", "ja-JP", "ja_JP.UTF-8"), English for any other.
SpokenLanguage SpokenLanguageOf(std::string_view languageTag);

// A factor as the sliders give it, two decimals, with its sign in words: "0.75", "minus 0.50"
// ("マイナス0.50").
std::string SpokenFactor(float value, SpokenLanguage language);
// A factor's size, two decimals, without its sign: "0.50".
std::string FactorSize(float value);
// A distance's size to a tenth of a pixel (a factor of 0.01 moves the right edge by 1.3),
// without its sign and without a trailing ".0": "130", "1.3".
std::string DistanceSize(float value);

// printf's format with a wording's arguments.
template<class... Arguments>
std::string Formatted(const char* format, Arguments... arguments)
{
    char text[512];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

}  // namespace shear
