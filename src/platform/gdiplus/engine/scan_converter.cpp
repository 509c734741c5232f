#include "scan_converter.h"

#include "fast_rounding.h"

#include <algorithm>
#include <cmath>

namespace gdiplus_engine {

namespace {

// The first integer >= value, clamped to [low, high]; safe for values far outside int range.
std::int32_t CeilClamped(double value, std::int32_t low, std::int32_t high)
{
    double c = FastCeil(value);
    if (c < low)
        return low;
    if (c > high)
        return high;
    return std::int32_t(c);
}

}  // namespace

void ScanConverter::CollectEdges(const FlatPath& path, std::int32_t height)
{
    edges_.clear();
    for (const FlatFigure& figure : path.figures) {
        if (figure.count < 2)
            continue;
        for (std::size_t i = 0; i < figure.count; ++i) {
            DevicePoint a = path.points[figure.first + i];
            DevicePoint b = path.points[figure.first + (i + 1) % figure.count];
            if (a.y == b.y)
                continue;  // a horizontal edge crosses no row centre
            Edge edge {};
            edge.winding = a.y < b.y ? 1 : -1;
            if (a.y > b.y)
                std::swap(a, b);
            edge.x0 = a.x;
            edge.y0 = a.y;
            edge.x1 = b.x;
            edge.y1 = b.y;
            edge.slope = (b.x - a.x) / (b.y - a.y);
            // Rows whose centre y satisfies y0 <= y < y1: the top end is owned, the bottom not.
            edge.firstRow = CeilClamped(a.y, 0, height);
            edge.lastRow = CeilClamped(b.y, 0, height) - 1;
            if (edge.firstRow <= edge.lastRow)
                edges_.push_back(edge);
        }
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.firstRow < r.firstRow; });
}

double ScanConverter::CrossingAt(const Edge& edge, double y)
{
    double x = edge.x0 + (y - edge.y0) * edge.slope;
    // A crossing on or next to a pixel centre decides which side owns that pixel; there the
    // division comes last, which is exact for whole-number and simple fractional coordinates.
    if (std::fabs(x - RoundHalfUp(x)) < 1e-6)
        x = edge.x0 + ((y - edge.y0) * (edge.x1 - edge.x0)) / (edge.y1 - edge.y0);
    return x;
}

// From one row to the next the order changes only where edges cross, and few edges arrive in a
// row, so an insertion sort does next to no work. A row where many edges arrive or cross at once
// (a hostile path of thousands of edges can do that) would cost it the square of their number:
// past a few moves per edge the row is sorted outright instead. Edges with equal crossings may
// come out in either order; the runs between them are empty, so the pixels are the same.
void ScanConverter::SortByCrossing(std::vector<Edge*>& active)
{
    const std::size_t moveBudget = 8 * active.size();
    std::size_t moves = 0;
    for (std::size_t i = 1; i < active.size(); ++i) {
        Edge* e = active[i];
        std::size_t j = i;
        for (; j > 0 && active[j - 1]->x > e->x; --j)
            active[j] = active[j - 1];
        active[j] = e;
        moves += i - j;
        if (moves > moveBudget) {
            // NaN last, so that the order stays a strict one whatever the crossings are.
            std::sort(active.begin(), active.end(),
                [](const Edge* a, const Edge* b) { return a->x < b->x || (std::isnan(b->x) && !std::isnan(a->x)); });
            return;
        }
    }
}

void ScanConverter::Fill(
    const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans)
{
    spans.clear();
    if (width <= 0 || height <= 0)
        return;
    CollectEdges(path, height);
    active_.clear();
    std::size_t next = 0;
    std::int32_t row = edges_.empty() ? height : edges_.front().firstRow;
    while (row < height && (next < edges_.size() || !active_.empty())) {
        if (active_.empty() && next < edges_.size())
            row = std::max(row, edges_[next].firstRow);
        std::erase_if(active_, [row](const Edge* e) { return e->lastRow < row; });
        while (next < edges_.size() && edges_[next].firstRow <= row)
            active_.push_back(&edges_[next++]);

        double y = row;
        for (Edge* e : active_)
            e->x = CrossingAt(*e, y);
        SortByCrossing(active_);

        std::int32_t winding = 0;
        for (std::size_t i = 0; i + 1 < active_.size(); ++i) {
            winding += active_[i]->winding;
            bool inside = rule == FillRule::EvenOdd ? (i % 2 == 0) : winding != 0;
            if (!inside)
                continue;
            // Centres x with left <= x < right.
            std::int32_t x0 = CeilClamped(active_[i]->x, 0, width);
            std::int32_t x1 = CeilClamped(active_[i + 1]->x, 0, width);
            if (x0 >= x1)
                continue;
            if (!spans.empty() && spans.back().y == row && spans.back().x1 == x0)
                spans.back().x1 = x1;
            else
                spans.push_back({row, x0, x1});
        }
        ++row;
    }
}

}  // namespace gdiplus_engine
