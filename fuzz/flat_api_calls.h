#pragma once

// The calls a fuzz program is made of: each reads its arguments from the input, makes one
// flat-API call (or one of the device-context functions beneath it) and checks its status.

#include "flat_api_program.h"

#include <span>

namespace flat_api_fuzz {

using FlatCall = void (*)(Program&);

std::span<const FlatCall> FlatCalls();

}  // namespace flat_api_fuzz
