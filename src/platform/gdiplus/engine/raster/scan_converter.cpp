#include "scan_converter.h"

#include "geometry/fast_rounding.h"

#include <algorithm>
#include <bit>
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

namespace {

// The runs of each row: between its first and second set bit, its third and fourth, and so on.
class RunsOfRows final : public ParityRows {
public:
    explicit RunsOfRows(std::vector<Span>& spans) : spans_(spans) { }

    void Row(std::int32_t y, const std::uint64_t* flips, std::int32_t fromWord, std::int32_t toWord) override
    {
        bool inside = false;
        std::int32_t start = 0;
        for (std::int32_t word = fromWord; word <= toWord; ++word) {
            for (std::uint64_t bits = flips[word]; bits != 0; bits &= bits - 1) {
                const std::int32_t x = word * 64 + std::countr_zero(bits);
                if (inside)
                    spans_.push_back({y, start, x});
                start = x;
                inside = !inside;
            }
        }
    }

private:
    std::vector<Span>& spans_;
};

}  // namespace

void ScanConverter::Fill(
    const FlatPath& path, FillRule rule, std::int32_t width, std::int32_t height, std::vector<Span>& spans)
{
    spans.clear();
    if (rule == FillRule::EvenOdd) {
        RunsOfRows runs(spans);
        FillEvenOdd(path, width, height, runs);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    CollectSegments(path, height, true);
    FillByWinding(width, height, spans);
}

void ScanConverter::FillEvenOdd(const FlatPath& path, std::int32_t width, std::int32_t height, ParityRows& rows)
{
    if (width <= 0 || height <= 0)
        return;
    CollectSegments(path, height, false);
    FillByParity(width, height, rows);
}

}  // namespace gdiplus_engine
