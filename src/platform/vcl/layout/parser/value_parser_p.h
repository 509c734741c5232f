#pragma once

// Property values: numbers, strings, names and sets. Each parser starts at the value's first
// character and leaves the cursor just after the value.

#include "layout_text.h"
#include "text_cursor_p.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vcl::layout {

// Any value; the cursor stands at its first character.
Value ParseValue(TextCursor& cursor);

// An integer or a float: an optional sign, then decimal digits with an optional fraction and
// exponent, or '$' and hexadecimal digits.
void ParseNumber(TextCursor& cursor, Value& value);

// Quoted runs and #nnn character codes written next to each other, continued over lines with
// '+', decoded to UTF-16.
void ParseString(TextCursor& cursor, Value& value);

// Digit runs shared by numbers and character codes.
std::string_view ReadDigits(TextCursor& cursor, bool (*isDigit)(char));
// The value of a run of digits, or nothing when it exceeds `max`.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, unsigned base, std::uint64_t max);
// A number glued to a letter ("12px", "#65a") is refused at `start` rather than read as two
// tokens.
void ExpectNumberEnd(const TextCursor& cursor, TextPosition start);

}  // namespace vcl::layout
