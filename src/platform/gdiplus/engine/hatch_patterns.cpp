/*
 * Creates one small repeating Cairo image for each hatch style up front, then hands out its
 * pattern on request, rewriting the image's pixels in place when the requested colours differ from
 * the last ones. Each entry's surface, pattern and remembered colours must change together.
 */
#include "hatch_patterns.h"

#include "pixel_color.h"

#include <new>

namespace gdiplus_engine {

HatchPatterns::HatchPatterns()
{
    for (Entry& entry : entries_) {
        entry.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatchTileSize, kHatchTileSize));
        if (cairo_surface_status(entry.surface.get()) != CAIRO_STATUS_SUCCESS)
            throw std::bad_alloc();
        entry.pattern.reset(cairo_pattern_create_for_surface(entry.surface.get()));
        if (cairo_pattern_status(entry.pattern.get()) != CAIRO_STATUS_SUCCESS)
            throw std::bad_alloc();
        cairo_pattern_set_extend(entry.pattern.get(), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(entry.pattern.get(), CAIRO_FILTER_NEAREST);
    }
}

// The entry keeps ownership of the returned pattern, and a later call for the same style in other
// colours changes what that pattern paints. The style is used directly as an index.
cairo_pattern_t* HatchPatterns::Pattern(HatchStyle style, std::uint32_t foreground, std::uint32_t background)
{
    Entry& entry = entries_[style];
    if (!entry.painted || entry.foreground != foreground || entry.background != background) {
        const HatchTile& tile = HatchTileFor(style);
        // Cairo requires a flush before its pixels are written directly, and the mark_dirty
        // afterwards so that it drops anything cached from the old ones.
        cairo_surface_flush(entry.surface.get());
        unsigned char* bits = cairo_image_surface_get_data(entry.surface.get());
        int stride = cairo_image_surface_get_stride(entry.surface.get());
        std::uint32_t fore = Premultiply(foreground), back = Premultiply(background);
        for (int y = 0; y < kHatchTileSize; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(bits + y * stride);
            for (int x = 0; x < kHatchTileSize; ++x)
                row[x] = tile.Foreground(x, y) ? fore : back;
        }
        cairo_surface_mark_dirty(entry.surface.get());
        entry.foreground = foreground;
        entry.background = background;
        entry.painted = true;
    }
    return entry.pattern.get();
}

}  // namespace gdiplus_engine
