#include "glyph_outline.h"

#include FT_OUTLINE_H

#include <cstddef>

namespace gdiplus_engine {

namespace {

using FontPoint = GlyphShape::Point;

FontPoint ToFontPoint(FT_Vector const* vector)
{
    return {static_cast<double>(vector->x), static_cast<double>(vector->y)};
}

// Receives FreeType's decomposition of one outline. The callbacks run inside FreeType's C
// code, so no exception may leave them: a failed allocation is recorded and stops the walk.
class FigureWriter {
public:
    explicit FigureWriter(GlyphShape& shape) : points_(shape.points), types_(shape.types) { }

    static int MoveTo(FT_Vector const* to, void* self)
    {
        return static_cast<FigureWriter*>(self)->Start(ToFontPoint(to));
    }
    static int LineTo(FT_Vector const* to, void* self)
    {
        return static_cast<FigureWriter*>(self)->Line(ToFontPoint(to));
    }
    static int ConicTo(FT_Vector const* control, FT_Vector const* to, void* self)
    {
        return static_cast<FigureWriter*>(self)->Conic(ToFontPoint(control), ToFontPoint(to));
    }
    static int CubicTo(FT_Vector const* control1, FT_Vector const* control2, FT_Vector const* to, void* self)
    {
        return static_cast<FigureWriter*>(self)->Cubic(ToFontPoint(control1), ToFontPoint(control2), ToFontPoint(to));
    }

    // Closes the figure being written, if any.
    void Finish()
    {
        if (!figureOpen_)
            return;
        figureOpen_ = false;
        // FreeType ends every contour with a line back to its first point; closing the figure
        // draws that edge already, so a closing line of that kind is dropped.
        if (lastSegmentIsLine_ && points_.size() - figureStart_ > 1 && current_.x == start_.x
            && current_.y == start_.y) {
            points_.pop_back();
            types_.pop_back();
        }
        if (points_.size() - figureStart_ < 2) {
            points_.resize(figureStart_);
            types_.resize(figureStart_);
            return;
        }
        types_.back() |= kPointCloseSubpath;
    }

private:
    int Start(FontPoint to)
    {
        Finish();
        figureOpen_ = true;
        figureStart_ = points_.size();
        start_ = to;
        current_ = to;
        return Emit(to, kPointStart);
    }

    int Line(FontPoint to)
    {
        lastSegmentIsLine_ = true;
        current_ = to;
        return Emit(to, kPointLine);
    }

    // The quadratic from current_ through control to to, raised to a cubic: each cubic control
    // point lies two thirds of the way from an end point towards the quadratic's control point.
    int Conic(FontPoint control, FontPoint to)
    {
        FontPoint const from = current_;
        FontPoint const control1 {from.x + 2.0 / 3.0 * (control.x - from.x), from.y + 2.0 / 3.0 * (control.y - from.y)};
        FontPoint const control2 {to.x + 2.0 / 3.0 * (control.x - to.x), to.y + 2.0 / 3.0 * (control.y - to.y)};
        return Cubic(control1, control2, to);
    }

    int Cubic(FontPoint control1, FontPoint control2, FontPoint to)
    {
        lastSegmentIsLine_ = false;
        current_ = to;
        int const failed = Emit(control1, kPointBezier) | Emit(control2, kPointBezier);
        return failed | Emit(to, kPointBezier);
    }

    int Emit(FontPoint point, std::uint8_t type)
    {
        try {
            points_.push_back(point);
            types_.push_back(type);
        } catch (...) {
            return 1;
        }
        return 0;
    }

    std::vector<FontPoint>& points_;
    std::vector<std::uint8_t>& types_;
    std::size_t figureStart_ = 0;
    FontPoint start_ {};
    FontPoint current_ {};
    bool figureOpen_ = false;
    bool lastSegmentIsLine_ = false;
};

}  // namespace

bool ReadGlyphShape(FT_Outline& outline, GlyphShape& shape)
{
    static constexpr FT_Outline_Funcs kCallbacks {
        &FigureWriter::MoveTo, &FigureWriter::LineTo, &FigureWriter::ConicTo, &FigureWriter::CubicTo, 0, 0};
    shape.points.clear();
    shape.types.clear();
    FigureWriter writer(shape);
    if (FT_Outline_Decompose(&outline, &kCallbacks, &writer) != 0)
        return false;
    writer.Finish();
    return true;
}

bool AppendGlyphShape(GlyphShape const& shape, GlyphPlacement const& placement, std::vector<OutlinePoint>& points,
    std::vector<std::uint8_t>& types)
{
    try {
        for (FontPoint const point : shape.points)
            points.push_back(OutlinePoint {static_cast<float>(placement.originX + point.x * placement.scale),
                static_cast<float>(placement.originY - point.y * placement.scale)});
        types.insert(types.end(), shape.types.begin(), shape.types.end());
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace gdiplus_engine
