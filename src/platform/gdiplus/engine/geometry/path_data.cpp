#include "path_data.h"

#include "finite.h"
#include "gdiplus_flat.h"

namespace gdiplus_engine {

namespace {

// Everything runs on one thread (gdiplus_flat.h).
std::uint64_t gRevisions = 0;

}  // namespace

void PathData::Revise() noexcept { revision_ = ++gRevisions; }

void PathData::AddPoint(double x, double y, std::uint8_t type)
{
    Revise();
    points_.push_back({float(x), float(y)});
    types_.push_back(type);
}

void PathData::AddLine(double x1, double y1, double x2, double y2)
{
    AddPoint(x1, y1, PathPointTypeStart);
    AddPoint(x2, y2, PathPointTypeLine);
}

void PathData::AddRectangle(double x, double y, double width, double height)
{
    Reserve(4);
    AddPoint(x, y, PathPointTypeStart);
    AddPoint(x + width, y, PathPointTypeLine);
    AddPoint(x + width, y + height, PathPointTypeLine);
    AddPoint(x, y + height, PathPointTypeLine | PathPointTypeCloseSubpath);
}

void PathData::AddEllipse(double x, double y, double width, double height)
{
    double rx = width / 2.0;
    double ry = height / 2.0;
    double cx = x + rx;
    double cy = y + ry;
    double kx = kEllipseControlOffset * rx;
    double ky = kEllipseControlOffset * ry;
    // Right middle, then the quarters ending at the bottom, left and top middles and back.
    const DevicePoint layout[13] = {
        {cx + rx, cy},
        {cx + rx, cy + ky},
        {cx + kx, cy + ry},
        {cx, cy + ry},
        {cx - kx, cy + ry},
        {cx - rx, cy + ky},
        {cx - rx, cy},
        {cx - rx, cy - ky},
        {cx - kx, cy - ry},
        {cx, cy - ry},
        {cx + kx, cy - ry},
        {cx + rx, cy - ky},
        {cx + rx, cy},
    };
    Reserve(13);
    AddPoint(layout[0].x, layout[0].y, PathPointTypeStart);
    for (int i = 1; i < 12; ++i)
        AddPoint(layout[i].x, layout[i].y, PathPointTypeBezier);
    AddPoint(layout[12].x, layout[12].y, PathPointTypeBezier | PathPointTypeCloseSubpath);
}

bool PathData::Transform(const Affine& matrix)
{
    // Check first, then write, so that a refused transform leaves the path as it was without
    // needing a copy; every point is checked, with no branch per point.
    bool fits = true;
    for (const PathPoint& p : points_) {
        DevicePoint moved = matrix.Apply(p.x, p.y);
        fits &= FitsFloat(moved.x);
        fits &= FitsFloat(moved.y);
    }
    if (!fits)
        return false;
    Revise();
    for (PathPoint& p : points_) {
        DevicePoint moved = matrix.Apply(p.x, p.y);
        p = {float(moved.x), float(moved.y)};
    }
    return true;
}

}  // namespace gdiplus_engine
