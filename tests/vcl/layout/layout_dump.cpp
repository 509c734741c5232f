/*
 * Renders a parsed layout tree as one line of text. DumpObject writes an object's name and class,
 * then its properties through DumpValue, then its children by calling itself, so properties come
 * before children even where the layout text mixes them. String values pass through Utf8FromUtf16.
 * Nothing is escaped: a quote or a tab inside a string appears in the dump as it is.
 */
#include "layout_dump.h"

#include <charconv>

using vcl::layout::Object;
using vcl::layout::Value;

std::string Utf8FromUtf16(const std::u16string& text)
{
    std::string utf8;
    auto append = [&utf8](char32_t code) {
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
            return;
        }
        // The count of continuation bytes picks both the lead byte's marker and the first shift:
        // U+3042 takes 2 and becomes E3 81 82.
        int continuation = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
        utf8 += static_cast<char>(kLead[continuation] | (code >> (6 * continuation)));
        for (int shift = 6 * (continuation - 1); shift >= 0; shift -= 6)
            utf8 += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        // The bound on i + 1 lets a high surrogate at the very end count as a lone one. For D83D
        // DE00 the sum below is 0x10000 + 0xF400 + 0x200 = U+1F600.
        bool pair
            = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair)
            append(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            utf8 += "<lone surrogate>";
        else
            append(unit);
    }
    return utf8;
}

std::string DumpValue(const Value& value)
{
    switch (value.kind) {
    case Value::Kind::Integer:
        return std::to_string(value.integer);
    case Value::Kind::Float: {
        char digits[64];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // value, so expected strings can be exact.
        auto end = std::to_chars(digits, digits + sizeof digits, value.number).ptr;
        std::string dump = "float ";
        return dump.append(digits, end);
    }
    case Value::Kind::String: {
        std::string dump = "\"";
        return dump.append(Utf8FromUtf16(value.text)).append("\"");
    }
    case Value::Kind::Identifier:
        return value.identifier;
    case Value::Kind::Set: {
        std::string set = "[";
        for (const std::string& item : value.items)
            set.append(set.size() > 1 ? ", " : "").append(item);
        return set.append("]");
    }
    }
    return "<unknown kind>";
}

std::string DumpObject(const Object& object)
{
    std::string dump = object.name;
    dump.append(": ").append(object.className).append(" {");
    for (const auto& property : object.properties)
        dump.append(" ").append(property.name).append(" = ").append(DumpValue(property.value)).append(";");
    for (const Object& child : object.children)
        dump.append(" ").append(DumpObject(child));
    return dump.append(" }");
}
