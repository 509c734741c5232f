#pragma once

// Reading a layout value as the kind a property takes. Each reader stores the value and returns
// nothing, or leaves the output alone and returns what was expected instead ("expected an
// integer"), which becomes the loader's message.

#include <optional>
#include <span>
#include <string>

#include "color.h"
#include "font.h"
#include "layout_text.h"
#include "set.h"
#include "unicode_string.h"

namespace vcl {

using PropertyProblem = std::optional<std::string>;

// A name a layout may write for an enumeration member.
template<class E>
struct NamedValue {
    const char* name;
    E value;
};

// A 32-bit integer.
PropertyProblem ReadInteger(const layout::Value& value, int& out);
// True or False.
PropertyProblem ReadBoolean(const layout::Value& value, bool& out);
PropertyProblem ReadString(const layout::Value& value, UnicodeString& out);
// A cl name (clBtnFace) or a number (0x00BBGGRR, or a system colour's).
PropertyProblem ReadColor(const layout::Value& value, TColor& out);
// A *_CHARSET name or a number from 0 to 255.
PropertyProblem ReadCharset(const layout::Value& value, TFontCharset& out);
// An identifier naming one of the members.
PropertyProblem ReadIdentifier(const layout::Value& value, std::span<const std::string_view> names, int& index);

// "a, b, c" and "one of a, b, c" (or "a or b"): names for a message.
std::string JoinNames(std::span<const std::string_view> names);
std::string ListNames(std::span<const std::string_view> names);

template<class E, std::size_t N>
PropertyProblem ReadEnum(const layout::Value& value, const NamedValue<E> (&members)[N], E& out)
{
    std::string_view names[N];
    for (std::size_t i = 0; i < N; ++i)
        names[i] = members[i].name;
    int index = 0;
    if (PropertyProblem problem = ReadIdentifier(value, names, index))
        return problem;
    out = members[index].value;
    return std::nullopt;
}

// A set: [] or [a, b] with every member one of the names.
template<class E, std::size_t N>
PropertyProblem ReadSet(const layout::Value& value, const NamedValue<E> (&members)[N], Set<E>& out)
{
    std::string_view names[N];
    for (std::size_t i = 0; i < N; ++i)
        names[i] = members[i].name;
    std::string expected = "expected a set of " + JoinNames(names);
    if (value.kind != layout::Value::Kind::Set)
        return expected;
    Set<E> result;
    for (const std::string& item : value.items) {
        layout::Value member;
        member.kind = layout::Value::Kind::Identifier;
        member.identifier = item;
        int index = 0;
        if (ReadIdentifier(member, names, index))
            return expected + " (\"" + item + "\" is none of them)";
        result << members[index].value;
    }
    out = result;
    return std::nullopt;
}

}  // namespace vcl
