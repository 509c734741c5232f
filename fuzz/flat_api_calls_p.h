#pragma once

// The calls of each family of objects; FlatCalls() is all of them together.

#include "flat_api_calls.h"

namespace flat_api_fuzz {

std::span<const FlatCall> GraphicsCalls();
std::span<const FlatCall> PenAndBrushCalls();
std::span<const FlatCall> TextCalls();
std::span<const FlatCall> PathAndMatrixCalls();

}  // namespace flat_api_fuzz
