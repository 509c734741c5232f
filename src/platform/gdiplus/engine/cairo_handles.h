/*
 * Ties each Cairo object to its release function through the deleter's type, so a handle carries
 * no function pointer of its own.
 */
#pragma once

// Owning handles for Cairo objects.

#include <cairo.h>

#include <memory>

namespace gdiplus_engine {

template<auto Release>
struct CairoRelease {
    void operator()(auto* object) const noexcept
    {
        if (object)
            Release(object);
    }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease<cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, CairoRelease<cairo_destroy>>;

}  // namespace gdiplus_engine
