#pragma once

// The calls of each family of objects, with their numbers; FlatCalls() is all of them together.

#include "flat_api_calls.h"

namespace flat_api_fuzz {

std::span<const NumberedCall> GraphicsCalls();
std::span<const NumberedCall> PenAndBrushCalls();
std::span<const NumberedCall> TextCalls();
std::span<const NumberedCall> PathAndMatrixCalls();

}  // namespace flat_api_fuzz
