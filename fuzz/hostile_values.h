#pragma once

// Arguments a careless or hostile caller passes: zero, signs, the ends of each type's range,
// values just past the limits the layer knows of, non-finite numbers, unknown enum values,
// empty, very long and malformed strings. Most choices come from these tables, the rest are
// the input's own bits.

#include "fuzz_input.h"

#include <gdiplus_flat.h>

#include <string>

namespace flat_api_fuzz {

float HostileReal(FuzzInput& input);
INT HostileInteger(FuzzInput& input);
ARGB HostileColor(FuzzInput& input);
// Mostly the small numbers around an enum's values (a few past each end), else any integer.
INT HostileEnumValue(FuzzInput& input);

// A string for the flat API; null stands for a null pointer.
struct HostileString {
    bool null = false;
    std::u16string text;  // terminated by its own zero, so length -1 reads exactly this
};
HostileString HostileText(FuzzInput& input);

// A length for text: -1 (up to the zero), a part of it or all of it, or a negative length the
// layer must refuse. Never longer than the text: no caller can be checked for that.
INT HostileLength(FuzzInput& input, const std::u16string& text);

}  // namespace flat_api_fuzz
