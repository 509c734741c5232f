#pragma once

// UTF-16 (the flat API's strings) to and from UTF-8 (fontconfig's strings), and UTF-16 code
// point by code point for glyph lookup.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gdiplus_engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at position, which then moves past it; nothing for an unpaired
// surrogate, which moves position by one unit. position must be inside text.
std::optional<char32_t> NextCodePoint(std::u16string_view text, std::size_t& position);

// text in UTF-8, or nothing when it holds an unpaired surrogate and so names no string at all.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// text in UTF-16; a malformed UTF-8 sequence becomes one replacement character.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace gdiplus_engine
