#include "characters_p.h"
#include "value_parser_p.h"

#include <charconv>
#include <limits>

namespace vcl::layout {
namespace {

constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kMaxNegative = kMaxPositive + 1;

void SetInteger(
    const TextCursor& cursor, TextPosition start, std::string_view digits, unsigned base, bool negative, Value& value)
{
    std::optional<std::uint64_t> magnitude = DigitsValue(digits, base, negative ? kMaxNegative : kMaxPositive);
    if (!magnitude)
        cursor.Fail(start, "expected an integer from -9223372036854775808 to 9223372036854775807");
    value.kind = Value::Kind::Integer;
    // Unsigned negation wraps to the two's complement, which C++20 converts exactly; this also
    // covers the magnitude 2^63 that a signed negation could not.
    value.integer = static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

void SetFloat(const TextCursor& cursor, TextPosition start, std::string_view digits, bool negative, Value& value)
{
    double number = 0.0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc {} || end != digits.data() + digits.size())
        cursor.Fail(start, "expected a number within the range of a double");
    value.kind = Value::Kind::Float;
    value.number = negative ? -number : number;
}

}  // namespace

void ParseNumber(TextCursor& cursor, Value& value)
{
    TextPosition start = cursor.Position();
    bool negative = false;
    if (char sign = cursor.Peek(); sign == '+' || sign == '-') {
        negative = sign == '-';
        cursor.Advance();
        if (!IsDigit(cursor.Peek()) && cursor.Peek() != '$')
            cursor.Fail(start, std::string("expected a digit after \"") + sign + "\"");
    }

    if (cursor.Peek() == '$') {
        cursor.Advance();
        std::string_view digits = ReadDigits(cursor, IsHexDigit);
        if (digits.empty())
            cursor.Fail(start, "expected a hexadecimal digit after \"$\"");
        ExpectNumberEnd(cursor, start);
        SetInteger(cursor, start, digits, 16, negative, value);
        return;
    }

    TextPosition unsignedStart = cursor.Position();
    ReadDigits(cursor, IsDigit);
    bool isFloat = false;
    if (cursor.Peek() == '.') {
        cursor.Advance();
        if (ReadDigits(cursor, IsDigit).empty())
            cursor.Fail(start, "expected a digit after \".\"");
        isFloat = true;
    }
    if (cursor.Peek() == 'e' || cursor.Peek() == 'E') {
        cursor.Advance();
        if (cursor.Peek() == '+' || cursor.Peek() == '-')
            cursor.Advance();
        if (ReadDigits(cursor, IsDigit).empty())
            cursor.Fail(start, "expected a digit in the exponent");
        isFloat = true;
    }
    ExpectNumberEnd(cursor, start);

    std::string_view digits = cursor.From(unsignedStart);
    if (isFloat)
        SetFloat(cursor, start, digits, negative, value);
    else
        SetInteger(cursor, start, digits, 10, negative, value);
}

}  // namespace vcl::layout
