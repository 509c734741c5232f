/*
 * Turns a class name into a function that builds that component, by searching a fixed table from
 * first entry to last.
 */
#include "class_registry.h"

#include <algorithm>

#include "label.h"
#include "panel.h"
#include "track_bar.h"
#include "unicode_string.h"

namespace vcl {
namespace {

struct RegisteredClass {
    std::string name;
    ComponentFactory factory;
};

template<class T>
RegisteredClass Entry(const char* name)
{
    return {name, [](TComponent* owner) -> TComponent* { return new T(owner); }};
}

const std::vector<RegisteredClass> TheClasses = {
    Entry<TLabel>("TLabel"),
    Entry<TPanel>("TPanel"),
    Entry<TTrackBar>("TTrackBar"),
};

}  // namespace

const ComponentFactory* FindComponentClass(std::string_view className)
{
    auto found = std::find_if(TheClasses.begin(), TheClasses.end(),
        [className](const RegisteredClass& entry) { return SameText(entry.name, className); });
    // The pointer leads into the constant table, so callers must neither free it nor expect a
    // copy.
    return found == TheClasses.end() ? nullptr : &found->factory;
}

}  // namespace vcl
