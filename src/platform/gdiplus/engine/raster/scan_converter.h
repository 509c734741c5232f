#pragma once

// Aliased polygon fill as GDI+ does it: a pixel is inside when its centre is, and a centre
// exactly on an edge belongs to the side left of or below that edge (left and top edges own
// their pixels, right and bottom edges do not). The result is a list of horizontal runs of
// pixels clipped to the buffer; the scan converter knows nothing about colours. Every crossing
// of an edge with a row's centre line is worked out from the edge's ends alone, so the pixels
// of an edge do not depend on the rest of the path.
//
// Cairo's own aliased rasteriser is not used for this: it places edge crossings at rounded
// positions, so it misses or adds pixels near sharp vertices and where edges of different
// figures cross, which breaks the centre rule the tests and the figure depend on.

#include "geometry/flattened_path.h"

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

// An even-odd fill handed over row by row as the pixels where the inside changes: bit x % 64 of
// flips[x / 64] is set where a run begins or the pixel after a run ends, so pixel x is inside
// when an odd number of bits 0..x are set. Only words fromWord..toWord can have bits set; the
// others are not to be read. Rows come top to bottom, from the first row an edge crosses to the
// last.
class ParityRows {
public:
    virtual void Row(std::int32_t y, const std::uint64_t* flips, std::int32_t fromWord, std::int32_t toWord) = 0;

protected:
    ~ParityRows() = default;
};

// Keeps its working storage between fills, so that a fill after the first allocates nothing.
class ScanConverter {
public:
    // Fills all figures of path together (each closed implicitly) under rule, within
    // 0 <= x < width, 0 <= y < height. spans is cleared first and comes out row by row, left to
    // right.
    void Fill(const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans);
    // The same fill under the even-odd rule, handed to rows without being made into runs.
    void FillEvenOdd(const FlatPath& path, std::int32_t width, std::int32_t height, ParityRows& rows);

private:
    // One straight piece of a figure's outline, its top end first, and the rows whose centre
    // line y it crosses: y0 <= y < y1 (the top end is owned, the bottom not).
    struct Segment {
        double x0, y0, x1, y1;
        double slope;  // dx / dy
        std::int32_t firstRow, lastRow;
    };

    // The segments of every figure; with chains, also the chains they make, by first row.
    void CollectSegments(const FlatPath& path, std::int32_t height, bool chains);
    // Where segment crosses the line y.
    static double CrossingAt(const Segment& segment, double y);
    // The first pixel centre at or right of that crossing, within 0..width: the first pixel of
    // the run the crossing begins, or the one past the run it ends.
    static std::int32_t CentreOfCrossing(const Segment& segment, double y, std::int32_t width);

    // Under the even-odd rule a pixel is inside when an odd number of crossings lie at or left
    // of its centre, so their order does not matter: each crossing flips a bit at its centre in
    // its row's bit set, and a row's runs lie between its set bits, taken in pairs
    // (scan_parity.cpp).
    void FillByParity(std::int32_t width, std::int32_t height, ParityRows& rows);
    // The pixels between which every bit flipped in a band lies.
    struct PixelRange {
        std::int32_t left, right;
    };
    // Flips the bits of the crossings of segments_[segment] with rows first..last of the band
    // that begins at row bandTop, and widens flipped to take them in. Returns how many of them
    // it noted in rechecks_, from index noted on, to be worked out again.
    std::size_t FlipCrossings(std::size_t segment, std::int32_t first, std::int32_t last, std::int32_t bandTop,
        std::size_t words, std::int32_t width, std::size_t noted, PixelRange& flipped);
    void Flip(std::int32_t bandRow, std::int32_t x, std::size_t words);

    // Under the non-zero rule the crossings of a row are kept in order, chain by chain, and
    // their windings added up from the left (scan_winding.cpp).
    void FillByWinding(std::int32_t width, std::int32_t height, std::vector<Span>& spans);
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
    static void SortByCrossing(std::vector<Crossing>& active);

    std::vector<Segment> segments_;
    // The rows the segments cross, top <= row < bottom, and how many crossings they make.
    struct Rows {
        std::int32_t top, bottom;
        std::size_t crossings;
    } rows_ {};

    // Row by row, one bit per pixel centre 0..width, for a band of rows: all clear between
    // fills, unless a fill cut short by an exception left bits behind (parityClear_ false).
    std::vector<std::uint64_t> parity_;
    bool parityClear_ = true;
    // A crossing that stepping could not decide, and the bit it flipped.
    struct Recheck {
        std::size_t segment;
        std::int32_t row;
        std::int32_t x;
    };
    std::vector<Recheck> rechecks_;  // room for every crossing of a band: only grows

    std::vector<Chain> chains_;
    std::vector<Crossing> active_;  // left to right
};

}  // namespace gdiplus_engine
