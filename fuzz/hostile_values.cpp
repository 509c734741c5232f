#include "hostile_values.h"

#include <climits>
#include <limits>

namespace flat_api_fuzz {

namespace {

using Real = std::numeric_limits<float>;

constexpr float kReals[] = {
    0.0f,
    -0.0f,
    1.0f,
    -1.0f,
    0.5f,
    3.0f,
    -3.0f,
    25.0f,
    130.0f,
    100.0f,
    0.01f,
    1e-30f,
    Real::denorm_min(),
    Real::min(),
    16777217.0f,
    32767.5f,
    -32768.0f,
    1e7f,
    1e10f,
    1e30f,
    -1e30f,
    Real::max(),
    -Real::max(),
    Real::infinity(),
    -Real::infinity(),
    Real::quiet_NaN(),
    -Real::quiet_NaN(),
    Real::signaling_NaN(),
};

constexpr INT kIntegers[] = {
    0,
    1,
    -1,
    2,
    3,
    7,
    100,
    130,
    251,
    344,
    -130,
    32767,
    32768,
    -32768,
    65536,
    1 << 24,
    -(1 << 24),
    1000000,
    INT_MAX,
    INT_MAX - 1,
    INT_MIN,
    INT_MIN + 1,
    INT_MAX / 2,
    INT_MIN / 2,
};

constexpr ARGB kColors[] = {0x00000000, 0xFFFFFFFF, 0xFF004080, 0xFF000000, 0x80FF0000, 0x00FFFFFF, 0x01020304};

// Texts that mean something to the layer (the family names the tests install, the program's
// word), texts that mean nothing, and texts that are malformed as UTF-16.
const std::u16string kTexts[] = {
    u"",
    u"Arial Black",
    u"arial black",
    u"ARIAL BLACK ",
    u"DejaVu Sans",
    u"IPAPGothic",
    u"KAVRIN",
    u"No Such Family",
    u"\n",
    u"K\r\nA\nV\n\n",
    u"\t \u00A0\u200B",
    std::u16string(u"\xD800"),  // a lone high surrogate
    std::u16string(u"\xDC00"
                   u"A"
                   u"\xD83D"),  // a lone low surrogate, then a cut pair
    u"\U0001F600\u6210\u5206",
    u"\xFFFE\xFFFF\x0001",
};

}  // namespace

float HostileReal(FuzzInput& input)
{
    if (input.Below(8) == 0)
        return input.RawReal();
    return input.Pick<float>(kReals);
}

INT HostileInteger(FuzzInput& input)
{
    switch (input.Below(8)) {
    case 0:
        return INT(input.Word());
    case 1:
        return INT(input.Byte()) - 128;
    default:
        return input.Pick<INT>(kIntegers);
    }
}

ARGB HostileColor(FuzzInput& input) { return input.Below(4) == 0 ? input.Word() : input.Pick<ARGB>(kColors); }

INT HostileEnumValue(FuzzInput& input)
{
    if (input.Below(4) == 0)
        return HostileInteger(input);
    return INT(input.Below(64)) - 4;
}

HostileString HostileText(FuzzInput& input)
{
    HostileString string;
    switch (input.Below(8)) {
    case 0:
        string.null = true;
        break;
    case 1: {
        // The input's own code units, up to 64 of them.
        // Each unit is two bytes, high byte first; read one statement at a time, so that an
        // input means the same whatever order a compiler evaluates the operands of | in.
        std::size_t length = input.Below(65);
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned high = input.Byte();
            const unsigned low = input.Byte();
            string.text.push_back(char16_t((high << 8) | low));
        }
        break;
    }
    case 2: {
        // Very long: a name no font has, or a word repeated over thousands of units.
        const std::u16string& unit = input.Pick<std::u16string>(kTexts);
        std::size_t repeats = 1 + input.Below(8) * 300;
        for (std::size_t i = 0; i < repeats && string.text.size() < 4096; ++i)
            string.text += unit.empty() ? u"A" : unit;
        break;
    }
    default:
        string.text = input.Pick<std::u16string>(kTexts);
    }
    return string;
}

INT HostileLength(FuzzInput& input, const std::u16string& text)
{
    INT whole = INT(text.size());
    switch (input.Below(6)) {
    case 0:
        return whole;
    case 1:
        return INT(input.Below(std::size_t(whole) + 1));
    case 2:
        return 0;  // none of it
    case 3:
        return input.Below(2) == 0 ? -2 : INT_MIN;
    default:
        return -1;
    }
}

}  // namespace flat_api_fuzz
