#pragma once

// The path model: points with PathPointType bytes, as a GDI+ path stores them. A figure
// begins at a Start point, continues with Line points or groups of three Bezier points (two
// control points and an end point), and is closed when its last point carries CloseSubpath.

#include "affine.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace gdiplus_engine {

struct PathPoint {
    float x;
    float y;
};

class PathData {
public:
    PathData() = default;
    PathData(const PathData&) = default;
    PathData& operator=(const PathData&) = default;
    // What is moved out leaves content the revision no longer names.
    PathData(PathData&& other) noexcept
        : points_(std::move(other.points_)),
          types_(std::move(other.types_)),
          revision_(other.revision_)
    {
        other.Revise();
    }
    PathData& operator=(PathData&& other) noexcept
    {
        points_ = std::move(other.points_);
        types_ = std::move(other.types_);
        revision_ = other.revision_;
        other.Revise();
        return *this;
    }

    // Names the points and types the path holds: every change gives a number no path has had,
    // so equal revisions mean equal contents (copies share theirs). 0 for a path never changed,
    // which is empty.
    std::uint64_t Revision() const { return revision_; }

    std::size_t Count() const { return points_.size(); }
    const std::vector<PathPoint>& Points() const { return points_; }
    const std::vector<std::uint8_t>& Types() const { return types_; }

    void Clear()
    {
        points_.clear();
        types_.clear();
        Revise();
    }

    // An open figure of one line.
    void AddLine(double x1, double y1, double x2, double y2);
    // A closed figure of 4 points from (x, y), clockwise on screen.
    void AddRectangle(double x, double y, double width, double height);
    // A closed figure of 4 cubic Beziers inscribed in the rectangle, starting at its right
    // middle and running clockwise on screen.
    void AddEllipse(double x, double y, double width, double height);
    // Appends one point of figures that are already well formed (each begins with a Start
    // point), such as glyph outlines.
    void AddPoint(double x, double y, std::uint8_t type);
    void Reserve(std::size_t more)
    {
        points_.reserve(points_.size() + more);
        types_.reserve(types_.size() + more);
    }

    // Moves every point. Returns false, changing nothing, when a point would leave the float
    // range.
    bool Transform(const Affine& matrix);

private:
    void Revise() noexcept;

    std::vector<PathPoint> points_;
    std::vector<std::uint8_t> types_;
    std::uint64_t revision_ = 0;
};

// The offset of a cubic Bezier's control points from the ends of a quarter ellipse, in half
// axes: 4/3 (sqrt(2) - 1).
inline constexpr double kEllipseControlOffset = 0.5522847498;

}  // namespace gdiplus_engine
