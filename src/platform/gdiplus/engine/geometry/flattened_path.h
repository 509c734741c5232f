#pragma once

// A path turned into device-space polylines: every curve replaced by line segments that stay
// within kFlatteningTolerance of it. Device coordinates put pixel centres on integers.

#include "affine.h"
#include "path_data.h"

#include <cstddef>
#include <vector>

namespace gdiplus_engine {

// Well under a quarter pixel, so that a one-pixel staircase drawn along the segments is the
// staircase of the curve itself.
inline constexpr double kFlatteningTolerance = 0.1;

struct FlatFigure {
    std::size_t first;
    std::size_t count;
    bool closed;
};

struct DeviceBox {
    double left;
    double top;
    double right;
    double bottom;
};

// What a flattening was made from; a path of the same revision under the same transform and
// guard flattens to the same polylines.
struct FlatSource {
    std::uint64_t revision = 0;
    Affine toDevice;
    DeviceBox guard;

    bool operator==(const FlatSource& other) const
    {
        const Affine& a = toDevice;
        const Affine& b = other.toDevice;
        return revision == other.revision && a.m11 == b.m11 && a.m12 == b.m12 && a.m21 == b.m21 && a.m22 == b.m22
            && a.dx == b.dx && a.dy == b.dy && guard.left == other.guard.left && guard.top == other.guard.top
            && guard.right == other.guard.right && guard.bottom == other.guard.bottom;
    }
};

// Kept by the engine and cleared for each use, so that its storage is reused between paints.
struct FlatPath {
    std::vector<DevicePoint> points;
    // For each point, whether it lies inside a flattened curve, where the direction turns only
    // by the flattening; false at the path's own vertices, which are corners.
    std::vector<bool> smooth;
    std::vector<FlatFigure> figures;
    // What the polylines were made from, when they are complete.
    FlatSource source;
    bool sourceKnown = false;

    void Clear()
    {
        points.clear();
        smooth.clear();
        figures.clear();
        sourceKnown = false;
    }

    void Add(DevicePoint point, bool isSmooth)
    {
        points.push_back(point);
        smooth.push_back(isSmooth);
    }
};

// Maps every point of path through toDevice and flattens its curves into out (cleared first),
// unless out already holds the flattening of this revision of the path under the same
// transform and guard, as when a path is filled and then outlined.
// A curve whose control polygon lies wholly outside guard is replaced by its chord: nothing of
// it can be seen, and a fill inside guard is the same either way (the curve and the chord
// enclose only points of the control polygon's hull). This keeps far-away or enormous curves
// from costing unbounded work.
void FlattenPath(const PathData& path, const Affine& toDevice, const DeviceBox& guard, FlatPath& out);

}  // namespace gdiplus_engine
