#include "characters_p.h"
#include "value_parser_p.h"

namespace vcl::layout {

std::string_view ReadDigits(TextCursor& cursor, bool (*isDigit)(char))
{
    TextPosition start = cursor.Position();
    while (isDigit(cursor.Peek()))
        cursor.Advance();
    return cursor.From(start);
}

std::optional<std::uint64_t> DigitsValue(std::string_view digits, unsigned base, std::uint64_t max)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        unsigned digit = IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
        if (value > (max - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

void ExpectNumberEnd(const TextCursor& cursor, TextPosition start)
{
    if (IsNameChar(cursor.Peek()))
        cursor.Fail(start, "expected a digit");
}

}  // namespace vcl::layout
