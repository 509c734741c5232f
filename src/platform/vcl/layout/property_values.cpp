/*
 * Turns parsed layout values into the C++ types that property setters take. Each reader tests the
 * value's kind and limits first and writes its output only on success, so a refused value leaves
 * the caller's variable as it was. ReadColor and ReadCharset share ReadNamedNumber, which accepts
 * a number or a table name, while ReadBoolean goes through ReadIdentifier, whose index the
 * header's enumeration and set templates also use. The text returned on failure is the problem
 * itself, and JoinNames and ListNames spell out the choices in it.
 */
#include "property_values.h"

#include <limits>

namespace vcl {
namespace {

// The value is 64 bits wide so that one table type serves colours and character sets, whichever
// sign their constants have.
struct NamedNumber {
    std::string_view name;
    std::int64_t value;
};

constexpr NamedNumber kColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar},
};

constexpr NamedNumber kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},
    {"MAC_CHARSET", MAC_CHARSET},
    {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    {"JOHAB_CHARSET", JOHAB_CHARSET},
    {"GB2312_CHARSET", GB2312_CHARSET},
    {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"GREEK_CHARSET", GREEK_CHARSET},
    {"TURKISH_CHARSET", TURKISH_CHARSET},
    {"VIETNAMESE_CHARSET", VIETNAMESE_CHARSET},
    {"HEBREW_CHARSET", HEBREW_CHARSET},
    {"ARABIC_CHARSET", ARABIC_CHARSET},
    {"BALTIC_CHARSET", BALTIC_CHARSET},
    {"RUSSIAN_CHARSET", RUSSIAN_CHARSET},
    {"THAI_CHARSET", THAI_CHARSET},
    {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET},
};

// A number, or a name from the table; the result must lie in [lowest, highest].
PropertyProblem ReadNamedNumber(const layout::Value& value, std::span<const NamedNumber> table, std::int64_t lowest,
    std::int64_t highest, const std::string& expected, std::int64_t& out)
{
    if (value.kind == layout::Value::Kind::Integer) {
        // The limits apply to written numbers; a name's value is taken from the table as it
        // stands.
        if (value.integer < lowest || value.integer > highest)
            return expected;
        out = value.integer;
        return std::nullopt;
    }
    // An unknown name falls through to the same message as a value of the wrong kind.
    if (value.kind == layout::Value::Kind::Identifier)
        for (const NamedNumber& entry : table)
            if (SameText(entry.name, value.identifier)) {
                out = entry.value;
                return std::nullopt;
            }
    return expected;
}

}  // namespace

PropertyProblem ReadInteger(const layout::Value& value, int& out)
{
    // The limits are held in 64 bits so the comparison comes before narrowing: with a 32-bit int,
    // 2147483648 is refused, not wrapped to a negative number.
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    if (value.kind != layout::Value::Kind::Integer || value.integer < lowest || value.integer > highest)
        return "expected an integer from " + std::to_string(lowest) + " to " + std::to_string(highest);
    out = int(value.integer);
    return std::nullopt;
}

PropertyProblem ReadBoolean(const layout::Value& value, bool& out)
{
    // The order matters, because index 1 is what makes the result true.
    constexpr std::string_view names[] = {"False", "True"};
    int index = 0;
    if (PropertyProblem problem = ReadIdentifier(value, names, index))
        return problem;
    out = index == 1;
    return std::nullopt;
}

PropertyProblem ReadString(const layout::Value& value, UnicodeString& out)
{
    if (value.kind != layout::Value::Kind::String)
        return "expected a quoted string";
    out = value.text;
    return std::nullopt;
}

PropertyProblem ReadColor(const layout::Value& value, TColor& out)
{
    std::int64_t number = 0;
    // The limits run from the lowest signed to the highest unsigned 32-bit number, so a colour
    // with its top bit set may be written as a negative or as a positive number.
    if (PropertyProblem problem = ReadNamedNumber(value, kColors, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::uint32_t>::max(), "expected a colour: a number or a colour name such as clBtnFace",
            number))
        return problem;
    // Both spellings meet here: 4278190085 (0xFF000005) and -16777211 each become 0xFF000005 as
    // unsigned, then -16777211 as signed.
    out = TColor(std::int32_t(std::uint32_t(number)));
    return std::nullopt;
}

PropertyProblem ReadCharset(const layout::Value& value, TFontCharset& out)
{
    std::int64_t number = 0;
    // The range is checked before the cast below, so 256 is refused before the cast could alter
    // it.
    if (PropertyProblem problem = ReadNamedNumber(
            value, kCharsets, 0, 255, "expected a character set: 0 to 255 or a name such as DEFAULT_CHARSET", number))
        return problem;
    out = TFontCharset(number);
    return std::nullopt;
}

PropertyProblem ReadIdentifier(const layout::Value& value, std::span<const std::string_view> names, int& index)
{
    if (value.kind == layout::Value::Kind::Identifier)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (SameText(names[i], value.identifier)) {
                // The position in `names` is the result, so a caller must keep its own table in
                // the same order.
                index = int(i);
                return std::nullopt;
            }
    return "expected " + ListNames(names);
}

std::string JoinNames(std::span<const std::string_view> names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += names[i];
    }
    return list;
}

std::string ListNames(std::span<const std::string_view> names)
{
    // Two names read "False or True"; other counts, one included, get the "one of" form.
    if (names.size() == 2)
        return std::string(names[0]) + " or " + std::string(names[1]);
    return "one of " + JoinNames(names);
}

}  // namespace vcl
