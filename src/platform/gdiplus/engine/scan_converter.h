#pragma once

// Aliased polygon fill as GDI+ does it: a pixel is inside when its centre is, and a centre
// exactly on an edge belongs to the side left of or below that edge (left and top edges own
// their pixels, right and bottom edges do not). The result is a list of horizontal runs of
// pixels clipped to the buffer; the scan converter knows nothing about colours.
//
// Cairo's own aliased rasteriser is not used for this: it places edge crossings at rounded
// positions, so it misses or adds pixels near sharp vertices and where edges of different
// figures cross, which breaks the centre rule the tests and the figure depend on.

#include "flattened_path.h"

#include <cstdint>
#include <vector>

namespace gdiplus_engine {

enum class FillRule {
    EvenOdd,
    NonZero
};

// Pixels x0 <= x < x1 of row y.
struct Span {
    std::int32_t y;
    std::int32_t x0;
    std::int32_t x1;
};

// Keeps its working storage between fills, so that a fill after the first allocates nothing.
class ScanConverter {
public:
    // Fills all figures of path together (each closed implicitly) under rule, within
    // 0 <= x < width, 0 <= y < height. spans is cleared first and comes out row by row, left to
    // right.
    void Fill(const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans);

private:
    struct Edge {
        double x0, y0, x1, y1;  // y0 < y1
        double slope;  // dx / dy
        std::int32_t winding;  // +1 downwards, -1 upwards
        std::int32_t firstRow, lastRow;
        double x;  // where the edge crosses the current row's centre line
    };

    void CollectEdges(const FlatPath& path, std::int32_t height);
    static double CrossingAt(const Edge& edge, double y);
    static void SortByCrossing(std::vector<Edge*>& active);

    std::vector<Edge> edges_;
    std::vector<Edge*> active_;  // the edges crossing the current row, left to right
};

}  // namespace gdiplus_engine
