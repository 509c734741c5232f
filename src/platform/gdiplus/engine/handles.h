#pragma once

// What the flat API's opaque handles are. Each object is independent: none refers to another,
// so they may be deleted in any order.

#include "affine.h"
#include "gdiplus_flat.h"
#include "path_data.h"

#include <gdi.h>

#include <cstdint>

struct GpGraphics {
    GdiPixelBuffer buffer;  // read from the device context when the graphics was made
    gdiplus_engine::Affine world;
};

struct GpPen {
    ARGB color;
    REAL width;
    Unit unit;
    DashStyle dashStyle;
};

struct GpBrush {
    enum class Kind { Hatch };
    Kind kind;
};

struct GpHatch : GpBrush {
    HatchStyle style;
    ARGB foreground;
    ARGB background;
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
