#include "scan_converter.h"

#include "fast_rounding.h"

#include <algorithm>
#include <cmath>

namespace gdiplus_engine {

namespace {

// A crossing this close to a pixel centre decides which side owns that pixel.
constexpr double kNearCentre = 1e-6;

}  // namespace

void ScanConverter::CollectSegments(const FlatPath& path, std::int32_t height, bool chains)
{
    segments_.clear();
    chains_.clear();
    Rows rows {height, 0, 0};  // kept here, apart from the vectors that grow, and stored at the end
    std::int32_t direction = 0;
    std::size_t chainStart = 0;
    auto closeChain = [&] {
        if (!chains || segments_.size() == chainStart)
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
        const DevicePoint* points = path.points.data() + figure.first;
        for (std::size_t i = 0; i < figure.count; ++i) {
            DevicePoint a = points[i];
            DevicePoint b = points[i + 1 < figure.count ? i + 1 : 0];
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
            if (segment.firstRow > segment.lastRow)
                continue;
            segments_.push_back(segment);
            rows.top = std::min(rows.top, segment.firstRow);
            rows.bottom = std::max(rows.bottom, segment.lastRow + 1);
            rows.crossings += std::size_t(segment.lastRow - segment.firstRow + 1);
        }
        closeChain();
        direction = 0;
    }
    rows_ = rows;
    if (chains)
        std::sort(
            chains_.begin(), chains_.end(), [](const Chain& l, const Chain& r) { return l.firstRow < r.firstRow; });
}

double ScanConverter::CrossingAt(const Segment& segment, double y)
{
    double x = segment.x0 + (y - segment.y0) * segment.slope;
    // A crossing on or next to a pixel centre decides which side owns that pixel; there the
    // division comes last, which is exact for whole-number and simple fractional coordinates.
    if (std::fabs(x - RoundHalfUp(x)) < kNearCentre)
        x = segment.x0 + ((y - segment.y0) * (segment.x1 - segment.x0)) / (segment.y1 - segment.y0);
    return x;
}

std::int32_t ScanConverter::CentreOfCrossing(const Segment& segment, double y, std::int32_t width)
{
    return CeilClamped(CrossingAt(segment, y), 0, width);
}

void ScanConverter::Fill(
    const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans)
{
    spans.clear();
    if (width <= 0 || height <= 0)
        return;
    const bool evenOdd = rule == FillRule::EvenOdd;
    CollectSegments(path, height, !evenOdd);
    if (evenOdd)
        FillByParity(width, height, spans);
    else
        FillByWinding(width, height, spans);
}

}  // namespace gdiplus_engine
