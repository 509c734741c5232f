#include "class_registry.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "application.h"
#include "canvas.h"
#include "custom_control.h"
#include "font.h"
#include "form.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"
#include "unicode_string.h"

namespace vcl {
namespace {

// One of the layer's own classes; the controls a layout may create have a factory.
struct LayerClass {
    std::type_index type;
    std::string name;
    ComponentFactory factory;
};

template<class T>
LayerClass Named(const char* name)
{
    return {typeid(T), name, nullptr};
}

template<class T>
LayerClass Creatable(const char* name)
{
    return {typeid(T), name, [](TComponent* owner) -> TComponent* { return new T(owner); }};
}

const std::vector<LayerClass>& LayerClasses()
{
    static const std::vector<LayerClass> classes = {
        Named<TObject>("TObject"),
        Named<TComponent>("TComponent"),
        Named<TControl>("TControl"),
        Named<TWinControl>("TWinControl"),
        Named<TCustomControl>("TCustomControl"),
        Named<TForm>("TForm"),
        Named<TApplication>("TApplication"),
        Named<TFont>("TFont"),
        Named<TBrush>("TBrush"),
        Named<TCanvas>("TCanvas"),
        Creatable<TLabel>("TLabel"),
        Creatable<TPanel>("TPanel"),
        Creatable<TTrackBar>("TTrackBar"),
    };
    return classes;
}

// Every registered class's name, the layer's own first. Made on first use, so that a program's
// registrations during static initialisation find it whatever the order. Hashed, not ordered:
// where type names are not merged (Windows), the runtime orders a class of an unnamed namespace
// against a named class one way and the other way round differently, which an ordered map
// cannot live with; equality and hashes agree everywhere.
using ClassNameMap = std::unordered_map<std::type_index, std::string>;
ClassNameMap& ClassNames()
{
    static ClassNameMap names = [] {
        ClassNameMap layer;
        for (const LayerClass& entry : LayerClasses())
            layer.emplace(entry.type, entry.name);
        return layer;
    }();
    return names;
}

}  // namespace

bool RegisterClassName(const std::type_info& type, std::string_view name)
{
    ClassNames()[std::type_index(type)] = std::string(name);
    return true;
}

std::string ClassNameOf(const std::type_info& type)
{
    const auto& names = ClassNames();
    auto found = names.find(std::type_index(type));
    return found == names.end() ? "an unregistered class" : found->second;
}

bool HasClassName(const std::type_info& type) { return ClassNames().contains(std::type_index(type)); }

const ComponentFactory* FindComponentClass(std::string_view className)
{
    const auto& classes = LayerClasses();
    auto found = std::find_if(classes.begin(), classes.end(),
        [className](const LayerClass& entry) { return entry.factory && SameText(entry.name, className); });
    return found == classes.end() ? nullptr : &found->factory;
}

}  // namespace vcl
