#pragma once

// The classes a layout may name for its objects, each with the function that makes one for an
// owner. The layer registers its own controls (TLabel, TTrackBar, TPanel); a program can add
// its own with RegisterComponentClass<T>().

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "object.h"

class TComponent;

namespace vcl {

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

// The factory for a class name (ASCII case ignored), or null.
const ComponentFactory* FindComponentClass(std::string_view className);
void RegisterComponentClass(std::string className, ComponentFactory factory);

template<class T>
void RegisterComponentClass()
{
    RegisterComponentClass(ClassNameOf(typeid(T)), [](TComponent* owner) -> TComponent* { return new T(owner); });
}

}  // namespace vcl
