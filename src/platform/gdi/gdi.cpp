#include "gdi.h"
#include "device_context_p.h"

#include <algorithm>

std::int32_t DeviceExtent(std::int32_t logical, double scale)
{
    // A scale such as 1.1 is not exact in binary: 10 * 1.1 comes out a hair above 11, which must
    // still be 11. Rounded up by hand: std::ceil is a library call on the baseline x86-64
    // target, made on every paint.
    constexpr double kTolerance = 1e-9;
    const double device = std::clamp(double(logical) * scale - kTolerance, double(INT32_MIN), double(INT32_MAX));
    const auto truncated = std::int64_t(device);
    return std::int32_t(truncated + (double(truncated) < device));
}

bool FillSolidRect(HDC dc, const RECT* rect, COLORREF color)
{
    if (!dc || !rect)
        return false;
    // Written directly, alpha included: GDI would leave a DIB section's alpha at zero.
    if (FillPixelBufferRect(dc, *rect, color))
        return true;
    if (rect->left >= rect->right || rect->top >= rect->bottom)
        return true;
    return FillWithoutPixelBuffer(dc, *rect, color);
}
