#pragma once

#include "gdi.h"

// Whether a device context of this size can be made.
constexpr bool IsValidDCSize(std::int32_t width, std::int32_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxDCSide && height <= kMaxDCSide;
}
