#pragma once

// What the flat API's opaque handles are. Each object is independent: none refers to another,
// so they may be deleted in any order.

#include "gdiplus_flat.h"
#include "geometry/affine.h"
#include "geometry/path_data.h"
#include "raster/hatch_paint.h"
#include "text/font_library.h"

#include <gdi.h>

#include <cstdint>

// World coordinates are the device context's logical pixels; its display scale maps them to the
// buffer's device pixels after the world transform. The device context outlives the graphics,
// as GDI+ asks of its callers: every drawing call tells it where it drew (raster/drawn_bounds.h).
struct GpGraphics {
    HDC dc;
    GdiPixelBuffer buffer;  // read from the device context when the graphics was made
    gdiplus_engine::Affine world;
    float scale = 1.0f;  // the device context's display scale, read with the buffer

    // World to device pixels; false when an element would overflow.
    bool ToDevice(gdiplus_engine::Affine* out) const
    {
        if (scale == 1.0f) {
            *out = world;
            return true;
        }
        return gdiplus_engine::Compose(world, gdiplus_engine::DisplayScaling(scale), out);
    }
};

struct GpPen {
    ARGB color;
    REAL width;
    Unit unit;
    DashStyle dashStyle;
};

// Hatches are the only brushes. GpHatch adds no members, so a GpHatch and its GpBrush are
// pointer-interconvertible and callers that see only the opaque types may cast between them.
struct GpBrush {
    HatchStyle style;
    ARGB foreground;
    ARGB background;
    gdiplus_engine::HatchColors colors;  // the tile in the buffer's colours
};

struct GpHatch : GpBrush { };

struct GpFontFamily {
    const gdiplus_engine::FontFamilyEntry* entry;  // owned by the engine's font library
    std::uint64_t session;  // the engine session that found it; the entry dies with the session
};

struct GpStringFormat {
    INT flags;
    LANGID language;
    StringAlignment alignment;
    StringAlignment lineAlignment;
};

struct GpPath {
    gdiplus_engine::PathData data;
    FillMode fillMode;
};

struct GpMatrix {
    gdiplus_engine::Affine elements;
};
