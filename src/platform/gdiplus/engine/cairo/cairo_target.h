#pragma once

// The Cairo surface and context over a device context's buffer. The engine keeps the last one
// and hands it out again while graphics objects keep drawing into the same buffer (a panel
// paints into the same off-screen buffer every time), so a paint creates no Cairo objects.

#include "cairo_handles.h"

#include <gdi.h>

namespace gdiplus_engine {

// Cairo's image surfaces stop short of the device context's largest side.
inline constexpr int kCairoMaxSide = 32767;

class CairoTarget {
public:
    // A context over buffer with Cairo's default state, an identity transform in pixel units
    // and no antialiasing; null when Cairo cannot wrap the buffer. Valid until the next call
    // or Reset.
    cairo_t* Bind(const GdiPixelBuffer& buffer);

    // Forgets the context, for instance after Cairo reported an error on it.
    void Reset();

private:
    CairoSurface surface_;
    CairoContext context_;
    GdiPixelBuffer bound_ {};
};

}  // namespace gdiplus_engine
