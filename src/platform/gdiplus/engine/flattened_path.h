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

// Kept by the engine and cleared for each use, so that its storage is reused between paints.
struct FlatPath {
    std::vector<DevicePoint> points;
    // For each point, whether it lies inside a flattened curve, where the direction turns only
    // by the flattening; false at the path's own vertices, which are corners.
    std::vector<bool> smooth;
    std::vector<FlatFigure> figures;

    void Clear()
    {
        points.clear();
        smooth.clear();
        figures.clear();
    }

    void Add(DevicePoint point, bool isSmooth)
    {
        points.push_back(point);
        smooth.push_back(isSmooth);
    }
};

// Maps every point of path through toDevice and flattens its curves into out (cleared first).
// A curve whose control polygon lies wholly outside guard is replaced by its chord: nothing of
// it can be seen, and a fill inside guard is the same either way (the curve and the chord
// enclose only points of the control polygon's hull). This keeps far-away or enormous curves
// from costing unbounded work.
void FlattenPath(const PathData& path, const Affine& toDevice, const DeviceBox& guard, FlatPath& out);

}  // namespace gdiplus_engine
