#pragma once

// The properties a layout may set, per class: each entry applies to one class and the classes
// derived from it, reads the value as its kind and calls the class's setter. Names compare
// without regard to ASCII case and may be dotted (Font.Name).

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "component.h"
#include "layout_text.h"
#include "load_context.h"
#include "property_values.h"

namespace vcl {

using PropertySetter
    = std::function<PropertyProblem(TComponent& target, const layout::Value& value, LoadContext& context)>;

struct PropertyEntry {
    std::string name;
    std::function<bool(const TComponent&)> appliesTo;
    PropertySetter set;
};

// The entry for the target's class (or a class it derives from), or null.
const PropertyEntry* FindProperty(const TComponent& target, std::string_view name);
void RegisterProperty(PropertyEntry entry);

// Builds the entries of one class C: a reader for the value's kind and the setter it feeds.
//   PropertyTable<TTrackBar>().Add("Min", ReadInteger, &TTrackBar::SetMin);
template<class C>
class PropertyTable {
public:
    template<class T, class Write>
    PropertyTable& Add(std::string name, PropertyProblem (*read)(const layout::Value&, T&), Write write)
    {
        std::function<void(C&, T)> store = write;
        return AddSetter(std::move(name), [read, store](TComponent& target, const layout::Value& value, LoadContext&) {
            T parsed {};
            if (PropertyProblem problem = read(value, parsed))
                return problem;
            store(static_cast<C&>(target), std::move(parsed));
            return PropertyProblem();
        });
    }

    PropertyTable& AddSetter(std::string name, PropertySetter setter)
    {
        RegisterProperty({std::move(name),
            [](const TComponent& target) { return dynamic_cast<const C*>(&target) != nullptr; }, std::move(setter)});
        return *this;
    }
};

}  // namespace vcl
