#pragma once

#include <span>

#include "property_registry.h"

namespace vcl {

// The layout properties of the layer's own classes (TControl, TWinControl, TForm, TPanel,
// TLabel, TTrackBar), in the order the registry searches them backwards.
std::span<const PropertyEntry> StandardProperties();

}  // namespace vcl
