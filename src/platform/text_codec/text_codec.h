#pragma once

// UTF-8 and UTF-16, the two encodings the program's layers meet: layout texts and the system's
// font names are UTF-8, the class library's strings and the flat drawing API's are UTF-16.
//
// A malformed UTF-8 sequence is read as the Unicode standard recommends (its "maximal subpart"
// practice, as ICU, browsers and the toolkit do): the longest start of a well-formed sequence
// is one ill-formed unit, however many bytes it has, and decoding goes on after it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text_codec {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One character of UTF-8, or one ill-formed unit in its place.
struct Utf8Unit {
    std::optional<char32_t> codePoint;  // nothing when the bytes are ill-formed
    std::size_t length;  // the bytes it takes, at least 1
};

// The unit that starts at text[position]; position must be inside text. Overlong forms,
// surrogates, code points beyond U+10FFFF, stray continuation bytes and sequences cut short are
// ill-formed.
Utf8Unit DecodeUtf8(std::string_view text, std::size_t position);

// The code point that starts at text[position], which then moves past it; nothing for an
// unpaired surrogate, which moves position by one unit. position must be inside text.
std::optional<char32_t> NextCodePoint(std::u16string_view text, std::size_t& position);

// Appends codePoint (at most U+10FFFF, no surrogate), beyond U+FFFF as a surrogate pair.
void AppendUtf16(std::u16string& out, char32_t codePoint);

// Appends utf8 as UTF-16; each ill-formed unit becomes one replacement character.
void AppendUtf16(std::u16string& out, std::string_view utf8);

// utf8 as UTF-16; each ill-formed unit becomes one replacement character.
std::u16string Utf8ToUtf16(std::string_view utf8);

// utf16 as UTF-8, or nothing when it holds an unpaired surrogate and so names no string at all.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

}  // namespace text_codec
