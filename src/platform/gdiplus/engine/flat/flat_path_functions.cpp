// Paths: creation, figures, transform and read-back. (Strings are added in flat_path_string.cpp.)

#include "argument_checks.h"
#include "flat_call.h"
#include "handles.h"

#include <algorithm>

using namespace gdiplus_engine;

namespace {

// Bodies run only with the engine started and a non-null path, so they take a reference and check
// just their own arguments. Exceptions they throw become statuses in FlatCall.
template<class Body>
Status WithPath(GpPath* path, Body body)
{
    return FlatCall([&](EngineState&) {
        if (!path)
            return InvalidParameter;
        return body(*path);
    });
}

// Copies the path's points or types, converted, into a caller's array of count entries.
template<class Out, class Source, class Convert>
Status CopyOut(const GpPath& path, Out* out, INT count, const Source& source, Convert convert)
{
    // A count of zero is an error even for an empty path. Rejecting negative counts here also
    // keeps the conversion to size_t below from turning them into huge sizes.
    if (!out || count <= 0)
        return InvalidParameter;
    // The array must hold the whole path; nothing is copied in part. For a path of 5 points, a
    // count of 4 writes nothing, while a count of 8 fills the first 5 entries and leaves the other
    // 3 untouched.
    if (std::size_t(count) < path.data.Count())
        return InsufficientBuffer;
    std::transform(source.begin(), source.end(), out, convert);
    return Ok;
}

}  // namespace

GpStatus WINGDIPAPI GdipCreatePath(GpFillMode fillMode, GpPath** path)
{
    ClearOutput(path);
    return FlatCall([&](EngineState&) {
        if (!path || !IsKnown(fillMode))
            return InvalidParameter;
        *path = new GpPath {PathData {}, fillMode};
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipDeletePath(GpPath* path)
{
    return FlatDelete(path);
}

GpStatus WINGDIPAPI GdipGetPathFillMode(GpPath* path, GpFillMode* fillMode)
{
    return WithPath(path, [&](GpPath& p) {
        if (!fillMode)
            return InvalidParameter;
        *fillMode = p.fillMode;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipSetPathFillMode(GpPath* path, GpFillMode fillMode)
{
    return WithPath(path, [&](GpPath& p) {
        if (!IsKnown(fillMode))
            return InvalidParameter;
        p.fillMode = fillMode;
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipAddPathRectangleI(GpPath* path, INT x, INT y, INT width, INT height)
{
    return WithPath(path, [&](GpPath& p) {
        // An empty or negative rectangle adds nothing yet still succeeds.
        if (width > 0 && height > 0)
            p.data.AddRectangle(x, y, width, height);
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipAddPathEllipseI(GpPath* path, INT x, INT y, INT width, INT height)
{
    return WithPath(path, [&](GpPath& p) {
        // Unlike rectangles, ellipses are passed on whatever their size, zero and negative
        // included.
        p.data.AddEllipse(x, y, width, height);
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipTransformPath(GpPath* path, GpMatrix* matrix)
{
    return WithPath(path, [&](GpPath& p) {
        // A null matrix stands for no transform and succeeds, unlike the null arguments elsewhere
        // in these functions.
        if (!matrix)
            return Ok;
        return p.data.Transform(matrix->elements) ? Ok : ValueOverflow;
    });
}

// Gives callers the size for the arrays of GdipGetPathPoints and GdipGetPathTypes. An empty path
// gives 0, which those two refuse as a count, so callers should skip them then.
GpStatus WINGDIPAPI GdipGetPointCount(GpPath* path, INT* count)
{
    return WithPath(path, [&](GpPath& p) {
        if (!count)
            return InvalidParameter;
        *count = INT(p.data.Count());
        return Ok;
    });
}

GpStatus WINGDIPAPI GdipGetPathPoints(GpPath* path, GpPointF* points, INT count)
{
    return WithPath(path, [&](GpPath& p) {
        // Points are converted one by one, so PathPoint and GpPointF need not share a layout.
        return CopyOut(p, points, count, p.data.Points(), [](PathPoint q) { return GpPointF {q.x, q.y}; });
    });
}

GpStatus WINGDIPAPI GdipGetPathTypes(GpPath* path, BYTE* types, INT count)
{
    return WithPath(path,
        [&](GpPath& p) { return CopyOut(p, types, count, p.data.Types(), [](std::uint8_t t) { return BYTE(t); }); });
}
