#pragma once

// One object of each kind the flat API makes, created together over a device context and
// released together. Uses the flat API only, so a test that must not start GDI+ through the
// wrapper module can use it.

#include <gdiplus_flat.h>

#include <vector>

namespace test_support {

inline constexpr ARGB kInkBlue = 0xFF204060;

struct FlatObjects {
    GpGraphics* graphics = nullptr;
    GpPen* pen = nullptr;
    GpHatch* hatch = nullptr;
    GpFontFamily* family = nullptr;
    GpStringFormat* format = nullptr;
    GpPath* path = nullptr;
    GpMatrix* matrix = nullptr;

    GpBrush* Brush() const { return reinterpret_cast<GpBrush*>(hatch); }

    // A graphics object on dc, a pen of kInkBlue and width 1, a 30 % hatch white on kInkBlue,
    // the family "Arial Black", a default string format, a path holding the rectangle
    // (0, 0, 12, 10) and the matrix (1, 0.5, 0.25, 1, 2, 3). Ok, or the first failure.
    GpStatus Create(HDC dc);

    // Deletes those still there, in the order graphics, brush, family, format, path, matrix,
    // pen, and returns each deletion's status.
    std::vector<GpStatus> Delete();
};

}  // namespace test_support
