#pragma once

// The layer's own classes: their names (see vcl::RegisterClassName in object.h for the names a
// program registers) and, for the controls a layout may name for its objects (TLabel,
// TTrackBar, TPanel), the function that makes one for an owner.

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
