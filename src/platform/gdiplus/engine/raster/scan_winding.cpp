// The non-zero fill of the scan converter: chains of segments kept in order along each row.

#include "scan_converter.h"

#include "geometry/fast_rounding.h"

#include <algorithm>
#include <cmath>

namespace gdiplus_engine {

// From one row to the next the order changes only where chains cross, and few chains arrive in
// a row, so an insertion sort does next to no work. A row where many arrive or cross at once
// (a hostile path of thousands of edges can do that) would cost it the square of their number:
// past a few moves per crossing the row is sorted outright instead. Chains with equal crossings
// may come out in either order; the runs between them are empty, so the pixels are the same.
void ScanConverter::SortByCrossing(std::vector<Crossing>& active)
{
    const std::size_t moveBudget = 8 * active.size();
    std::size_t moves = 0;
    for (std::size_t i = 1; i < active.size(); ++i) {
        if (!(active[i - 1].x > active[i].x))
            continue;  // in place already, as nearly every crossing of a row is
        const Crossing c = active[i];
        std::size_t j = i;
        for (; j > 0 && active[j - 1].x > c.x; --j)
            active[j] = active[j - 1];
        active[j] = c;
        moves += i - j;
        if (moves > moveBudget) {
            // NaN last, so that the order stays a strict one whatever the crossings are.
            std::sort(active.begin(), active.end(), [](const Crossing& l, const Crossing& r) {
                return l.x < r.x || (std::isnan(r.x) && !std::isnan(l.x));
            });
            return;
        }
    }
}

void ScanConverter::FillByWinding(std::int32_t width, std::int32_t height, std::vector<Span>& spans)
{
    active_.clear();
    std::size_t next = 0;
    std::int32_t row = chains_.empty() ? height : chains_.front().firstRow;
    while (row < height && (next < chains_.size() || !active_.empty())) {
        if (active_.empty() && next < chains_.size())
            row = std::max(row, chains_[next].firstRow);
        std::erase_if(active_, [row](const Crossing& c) { return c.lastRow < row; });
        for (; next < chains_.size() && chains_[next].firstRow <= row; ++next)
            active_.push_back({0.0, chains_[next].first, chains_[next].winding, chains_[next].lastRow});

        double y = row;
        for (Crossing& c : active_) {
            while (segments_[c.segment].lastRow < row)
                ++c.segment;
            c.x = CrossingAt(segments_[c.segment], y);
        }
        SortByCrossing(active_);

        std::int32_t winding = 0;
        for (std::size_t i = 0; i + 1 < active_.size(); ++i) {
            winding += active_[i].winding;
            if (winding == 0)
                continue;
            // Centres x with left <= x < right.
            std::int32_t x0 = CeilClamped(active_[i].x, 0, width);
            std::int32_t x1 = CeilClamped(active_[i + 1].x, 0, width);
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
