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
    // One straight piece of a figure's outline, its top end first, and the rows whose centre
    // line y it crosses: y0 <= y < y1 (the top end is owned, the bottom not).
    struct Segment {
        double x0, y0, x1, y1;
        double slope;  // dx / dy
        std::int32_t firstRow, lastRow;
    };
    // Consecutive segments of a figure that run the same way, down or up, top first. Each one's
    // rows follow the rows of the one before it, so a chain crosses every row it spans exactly
    // once, and it keeps its place among the crossings of a row while its segments take turns:
    // a flattened curve of many short segments costs the row no new arrivals.
    struct Chain {
        std::size_t first, end;  // its segments
        std::int32_t winding;  // +1 downwards, -1 upwards
        std::int32_t firstRow, lastRow;
    };
    // A chain that crosses the current row, and where.
    struct Crossing {
        double x;
        std::size_t segment;
        std::int32_t winding;
        std::int32_t lastRow;
    };

    void CollectChains(const FlatPath& path, std::int32_t height);
    static double CrossingAt(const Segment& segment, double y);
    static void SortByCrossing(std::vector<Crossing>& active);

    std::vector<Segment> segments_;
    std::vector<Chain> chains_;
    std::vector<Crossing> active_;  // left to right
};

}  // namespace gdiplus_engine
