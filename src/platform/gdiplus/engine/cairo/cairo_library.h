#pragma once

// Cairo, loaded when a pen first needs it. Only pens wider than one device pixel are stroked
// with Cairo, and a panel at display scale 1 has none, so the program starts without Cairo and
// the libraries behind it (pixman, the X rendering libraries): loading them, resolving their
// symbols and running their initialisers would otherwise come before the first window shows.
//
// The table holds the functions the engine calls, looked up once in the system's Cairo (the
// library of the libcairo2 package, by its soname).

#include <cairo.h>

namespace gdiplus_engine {

#define GDIPLUS_ENGINE_CAIRO_FUNCTIONS(F)                                                                              \
    F(cairo_close_path)                                                                                                \
    F(cairo_create)                                                                                                    \
    F(cairo_curve_to)                                                                                                  \
    F(cairo_destroy)                                                                                                   \
    F(cairo_get_target)                                                                                                \
    F(cairo_identity_matrix)                                                                                           \
    F(cairo_image_surface_create_for_data)                                                                             \
    F(cairo_line_to)                                                                                                   \
    F(cairo_matrix_init)                                                                                               \
    F(cairo_move_to)                                                                                                   \
    F(cairo_new_path)                                                                                                  \
    F(cairo_reset_clip)                                                                                                \
    F(cairo_set_antialias)                                                                                             \
    F(cairo_set_dash)                                                                                                  \
    F(cairo_set_line_cap)                                                                                              \
    F(cairo_set_line_join)                                                                                             \
    F(cairo_set_line_width)                                                                                            \
    F(cairo_set_matrix)                                                                                                \
    F(cairo_set_miter_limit)                                                                                           \
    F(cairo_set_operator)                                                                                              \
    F(cairo_set_source_rgba)                                                                                           \
    F(cairo_status)                                                                                                    \
    F(cairo_stroke)                                                                                                    \
    F(cairo_surface_destroy)                                                                                           \
    F(cairo_surface_flush)                                                                                             \
    F(cairo_surface_mark_dirty)                                                                                        \
    F(cairo_surface_status)                                                                                            \
    F(cairo_translate)

struct CairoLibrary {
#define GDIPLUS_ENGINE_CAIRO_POINTER(name) decltype(&::name) name = nullptr;
    GDIPLUS_ENGINE_CAIRO_FUNCTIONS(GDIPLUS_ENGINE_CAIRO_POINTER)
#undef GDIPLUS_ENGINE_CAIRO_POINTER
};

// Cairo's functions, loaded on the first call; null when the library or one of its functions
// cannot be had (the wide pen then fails with GenericError, as when Cairo refuses a buffer).
const CairoLibrary* LoadedCairo();

}  // namespace gdiplus_engine
