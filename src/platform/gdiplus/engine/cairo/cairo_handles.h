#pragma once

// Owning handles for Cairo objects, released through the loaded library.

#include "cairo_library.h"

#include <memory>

namespace gdiplus_engine {

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const noexcept { LoadedCairo()->cairo_surface_destroy(surface); }
};

struct CairoContextRelease {
    void operator()(cairo_t* context) const noexcept { LoadedCairo()->cairo_destroy(context); }
};

// Only made once the library is loaded, so releasing them finds it loaded.
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;

}  // namespace gdiplus_engine
