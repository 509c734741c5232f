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

void ScanConverter::CollectChains(const FlatPath& path, std::int32_t height)
{
    segments_.clear();
    chains_.clear();
    std::int32_t direction = 0;
    std::size_t chainStart = 0;
    auto closeChain = [&] {
        if (segments_.size() == chainStart)
            return;
        // An upward run was collected bottom first.
        if (direction < 0)
            std::reverse(segments_.begin() + std::ptrdiff_t(chainStart), segments_.end());
        chains_.push_back(
            {chainStart, segments_.size(), direction, segments_[chainStart].firstRow, segments_.back().lastRow});
        chainStart = segments_.size();
    };
    for (const FlatFigure& figure : path.figures) {
        if (figure.count < 2)
            continue;
        for (std::size_t i = 0; i < figure.count; ++i) {
            DevicePoint a = path.points[figure.first + i];
            DevicePoint b = path.points[figure.first + (i + 1) % figure.count];
            if (a.y == b.y)
                continue;  // a horizontal edge crosses no row centre; a chain runs on past it
            const std::int32_t winding = a.y < b.y ? 1 : -1;
            if (winding != direction) {
                closeChain();
                direction = winding;
            }
            if (a.y > b.y)
                std::swap(a, b);
            Segment segment {a.x, a.y, b.x, b.y, (b.x - a.x) / (b.y - a.y), CeilClamped(a.y, 0, height),
                CeilClamped(b.y, 0, height) - 1};
            if (segment.firstRow <= segment.lastRow)
                segments_.push_back(segment);
        }
        closeChain();
        direction = 0;
    }
    std::sort(chains_.begin(), chains_.end(), [](const Chain& l, const Chain& r) { return l.firstRow < r.firstRow; });
}

double ScanConverter::CrossingAt(const Segment& segment, double y)
{
    double x = segment.x0 + (y - segment.y0) * segment.slope;
    // A crossing on or next to a pixel centre decides which side owns that pixel; there the
    // division comes last, which is exact for whole-number and simple fractional coordinates.
    if (std::fabs(x - RoundHalfUp(x)) < 1e-6)
        x = segment.x0 + ((y - segment.y0) * (segment.x1 - segment.x0)) / (segment.y1 - segment.y0);
    return x;
}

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

void ScanConverter::Fill(
    const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans)
{
    spans.clear();
    if (width <= 0 || height <= 0)
        return;
    CollectChains(path, height);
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
            bool inside = rule == FillRule::EvenOdd ? (i % 2 == 0) : winding != 0;
            if (!inside)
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
