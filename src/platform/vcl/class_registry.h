#pragma once

// The classes a layout may name for its objects, each with the function that makes one for an
// owner: the layer's own controls (TLabel, TTrackBar, TPanel).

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

}  // namespace vcl
