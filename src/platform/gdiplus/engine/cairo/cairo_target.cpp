/*
 * Wraps a pixel buffer in a Cairo surface and context, and reuses the pair while address, size and
 * stride stay the same. Bind clears path, clip and transform on every call, but leaves dash, line
 * width and source to the caller.
 */
#include "cairo_target.h"

namespace gdiplus_engine {

cairo_t* CairoTarget::Bind(const GdiPixelBuffer& buffer)
{
    const CairoLibrary* cairo = LoadedCairo();
    if (!cairo)
        return nullptr;
    bool same = context_ && bound_.bits == buffer.bits && bound_.width == buffer.width && bound_.height == buffer.height
        && bound_.stride == buffer.stride;
    if (!same) {
        Reset();
        if (buffer.width > kCairoMaxSide || buffer.height > kCairoMaxSide)
            return nullptr;
        CairoSurface surface(cairo->cairo_image_surface_create_for_data(
            buffer.bits, CAIRO_FORMAT_ARGB32, buffer.width, buffer.height, buffer.stride));
        // Cairo reports failure through an object in an error state, not a null pointer.
        if (cairo->cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        CairoContext context(cairo->cairo_create(surface.get()));
        if (cairo->cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
            return nullptr;
        // Stored only once both are good, so a failed Bind leaves the target empty and the next
        // one tries again.
        surface_ = std::move(surface);
        context_ = std::move(context);
        bound_ = buffer;
    }
    cairo_t* cr = context_.get();
    // Others write into the buffer between uses (the one-pixel pen, the widget layer).
    cairo->cairo_surface_mark_dirty(surface_.get());
    cairo->cairo_reset_clip(cr);
    cairo->cairo_identity_matrix(cr);
    cairo->cairo_new_path(cr);
    cairo->cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo->cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

void CairoTarget::Reset()
{
    context_.reset();
    surface_.reset();
    bound_ = {};
}

}  // namespace gdiplus_engine
