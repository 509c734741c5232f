#pragma once

// The ellipses GdipAddPathEllipseI adds, as the system's gdiplus.dll adds them: recorded by the
// Windows program record_ellipse_points (tests/win32) into tests/fixtures/ellipse, whose first
// lines say how. Plain C++ over the flat API, so that the engine's tests and the Windows build's
// tests read the same fixture and check the flat API they are built with against it.

#include <gdiplus_flat.h>

#include <string>
#include <vector>

namespace test_support {

struct EllipseBox {
    INT x, y, width, height;
    bool operator==(const EllipseBox&) const = default;
};

struct EllipsePath {
    EllipseBox box;
    std::vector<GpPointF> points;
    std::vector<BYTE> types;
};

// Every recorded ellipse, in the fixture's order; throws std::runtime_error naming the line of
// a fixture that cannot be read.
const std::vector<EllipsePath>& RecordedEllipses();
// The recorded ellipse of the box; throws std::runtime_error when none was recorded.
const EllipsePath& RecordedEllipse(const EllipseBox& box);

// What GdipAddPathEllipseI adds to an empty path for the box (GDI+ must be running).
EllipsePath EllipseFromFlatApi(const EllipseBox& box);

// The fixture's first lines, and one ellipse's block of it.
std::string EllipseFixtureHeader();
std::string EllipseFixtureBlock(const EllipsePath& ellipse);

// GoogleTest expectations: each recorded ellipse is what the flat API adds now, its types the
// same and its points within four of a float's steps at the box's largest coordinate (the
// library works them out from the box's centre and half sizes).
void ExpectRecordedEllipses();

}  // namespace test_support
