#pragma once

// The properties a layout may set, per class: each entry applies to one class and the classes
// derived from it, reads the value as its kind and calls the class's setter. Names compare
// without regard to ASCII case and may be dotted (Font.Name).
//
// The entries are constant tables of plain function pointers, built at compile time: loading a
// form neither registers nor allocates anything for them, and each property costs one small
// function rather than a pair of type-erased wrappers.

#include <functional>
#include <string_view>

#include "component.h"
#include "layout_text.h"
#include "load_context.h"
#include "property_values.h"

namespace vcl {

using PropertySetter = PropertyProblem (*)(TComponent& target, const layout::Value& value, LoadContext& context);

struct PropertyEntry {
    std::string_view name;
    bool (*appliesTo)(const TComponent& target);
    PropertySetter set;
};

// The entry for the target's class (or a class it derives from), or null.
const PropertyEntry* FindProperty(const TComponent& target, std::string_view name);

namespace property_entry {

template<class C>
bool IsA(const TComponent& target)
{
    return dynamic_cast<const C*>(&target) != nullptr;
}

template<class Reader>
struct ReadType;
template<class T>
struct ReadType<PropertyProblem (*)(const layout::Value&, T&)> {
    using Type = T;
};

// Reads the value with Read and hands it to Write: a member function of C or a function taking
// a C& first.
template<class C, auto Read, auto Write>
PropertyProblem ReadAndWrite(TComponent& target, const layout::Value& value, LoadContext&)
{
    typename ReadType<decltype(Read)>::Type parsed {};
    if (PropertyProblem problem = Read(value, parsed))
        return problem;
    std::invoke(Write, static_cast<C&>(target), std::move(parsed));
    return std::nullopt;
}

}  // namespace property_entry

// One entry of a table:
//   Property<TTrackBar, ReadInteger, &TTrackBar::SetMin>("Min")
template<class C, auto Read, auto Write>
constexpr PropertyEntry Property(std::string_view name)
{
    return {name, &property_entry::IsA<C>, &property_entry::ReadAndWrite<C, Read, Write>};
}

// An entry whose setter reads the value itself (references to handlers or to other components).
template<class C>
constexpr PropertyEntry PropertyWithSetter(std::string_view name, PropertySetter set)
{
    return {name, &property_entry::IsA<C>, set};
}

}  // namespace vcl
