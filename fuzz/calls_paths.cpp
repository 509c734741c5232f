// Paths and matrices.

#include "flat_api_calls_p.h"
#include "hostile_values.h"

#include <climits>
#include <vector>

namespace flat_api_fuzz {

namespace {

void CreatePath(Program& p)
{
    CreateInto(
        p, p.paths, "GdipCreatePath",
        [&](GpPath** out) {
            // Drawn inside the lambda, so the mode is taken from the input at the moment
            // CreateInto makes the call. The cast lets numbers outside the enumeration through.
            auto mode = FillMode(HostileEnumValue(p.input));
            return GdipCreatePath(mode, out);
        },
        GdipDeletePath);
}

void DeletePath(Program& p) { DeleteFrom(p, p.paths, "GdipDeletePath", GdipDeletePath); }

void PathFillMode(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    // One number covers both the setter and the getter, and only the setter takes a further value
    // from the input.
    if (p.input.Below(2) == 0) {
        auto mode = FillMode(HostileEnumValue(p.input));
        p.Check(GdipSetPathFillMode(path, mode), "GdipSetPathFillMode", path);
    } else {
        CheckRead<FillMode>(
            p, path, "GdipGetPathFillMode", [&](FillMode* out) { return GdipGetPathFillMode(path, out); });
    }
}

// The path's points, or none when it cannot be read.
std::vector<GpPointF> PointsOf(GpPath* path)
{
    INT count = 0;
    // A null path, a refused call and an empty path all end up as no points, so callers that must
    // tell them apart test the path and p.Running() themselves.
    if (GdipGetPointCount(path, &count) != Ok || count <= 0)
        return {};
    std::vector<GpPointF> points(static_cast<std::size_t>(count));
    GdipGetPathPoints(path, points.data(), count);
    return points;
}

// A rectangle or an ellipse in a box of any integer position and size. Into a path, either is
// Ok whatever the size: an ellipse adds its 13 points, a rectangle its 4 only when both sizes
// are positive.
void AddPathBox(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    bool ellipse = p.input.Below(2) == 0;
    INT x = HostileInteger(p.input);
    INT y = HostileInteger(p.input);
    INT width = HostileInteger(p.input);
    INT height = HostileInteger(p.input);
    const char* call = ellipse ? "GdipAddPathEllipseI" : "GdipAddPathRectangleI";
    // Counted before the call, since the check below is on the growth and the path may already
    // hold points.
    const std::size_t before = PointsOf(path).size();
    GpStatus status
        = ellipse ? GdipAddPathEllipseI(path, x, y, width, height) : GdipAddPathRectangleI(path, x, y, width, height);
    p.Check(status, call, path);
    if (!p.Running() || !path)
        return;
    // An ellipse is a start point and four Bézier curves of three points each, 1 + 4 * 3 = 13. A
    // path of 4 points thus grows to 17 with an ellipse, and stays at 4 with a rectangle of width
    // 5 and height 0.
    const std::size_t added = ellipse ? 13 : width > 0 && height > 0 ? 4 : 0;
    if (status != Ok || PointsOf(path).size() != before + added)
        Broken(call, "any size is Ok: an ellipse adds 13 points, a rectangle 4 when both sizes are positive");
}

// With no matrix, Ok and the path as it was.
void TransformPath(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    GpMatrix* matrix = p.matrices.Pick(p.input);
    // The points are kept only for the case without a matrix; a real matrix may move them, and
    // then there is nothing to compare.
    const std::vector<GpPointF> before = matrix ? std::vector<GpPointF>() : PointsOf(path);
    GpStatus status = GdipTransformPath(path, matrix);
    p.Check(status, "GdipTransformPath", path);
    if (!p.Running() || !path || matrix)
        return;
    const std::vector<GpPointF> after = PointsOf(path);
    bool same = after.size() == before.size();
    // The comparison is exact, without a tolerance, because an untouched path keeps its very
    // values. Equal sizes are established first, which keeps the index within both lists.
    for (std::size_t i = 0; same && i < after.size(); ++i)
        same = after[i].X == before[i].X && after[i].Y == before[i].Y;
    if (status != Ok || !same)
        Broken("GdipTransformPath", "no matrix is Ok and leaves the path as it was");
}

void GetPointCount(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    CheckRead<INT>(p, path, "GdipGetPointCount", [&](INT* out) { return GdipGetPointCount(path, out); });
}

// Points or types into an array as long as the count claims: none, too short, exact, longer.
void GetPathData(Program& p)
{
    GpPath* path = p.paths.Pick(p.input);
    bool points = p.input.Below(2) == 0;
    std::size_t claim = p.input.Below(6);
    // Stays 0 without a path or a running session, and the last three claims are then -1, 0 and 1.
    INT count = 0;
    if (p.Running() && path)
        GdipGetPointCount(path, &count);
    // For a path of 4 points the last three claims are 3, 4 and 5. The other three do not depend
    // on the path.
    const INT claims[] = {0, -1, INT_MIN, count - 1, count, count + 1};
    INT claimed = claims[claim];
    // Sized by the claim and not by the real count, so a function that writes more than it was
    // told it may runs past the end of the allocation. Zero and negative claims get empty buffers.
    std::vector<GpPointF> pointBuffer(claimed > 0 ? std::size_t(claimed) : 0);
    std::vector<BYTE> typeBuffer(pointBuffer.size());
    if (points)
        p.Check(GdipGetPathPoints(path, pointBuffer.data(), claimed), "GdipGetPathPoints", path);
    else
        p.Check(GdipGetPathTypes(path, typeBuffer.data(), claimed), "GdipGetPathTypes", path);
}

void CreateMatrix(Program& p)
{
    CreateInto(
        p, p.matrices, "GdipCreateMatrix(2)",
        [&](GpMatrix** out) {
            // One draw in four makes the matrix without elements; the rest go through the
            // six-number form. Both report under the one name given above.
            if (p.input.Below(4) == 0)
                return GdipCreateMatrix(out);
            REAL m[6];
            for (REAL& element : m)
                element = HostileReal(p.input);
            return GdipCreateMatrix2(m[0], m[1], m[2], m[3], m[4], m[5], out);
        },
        GdipDeleteMatrix);
}

void DeleteMatrix(Program& p) { DeleteFrom(p, p.matrices, "GdipDeleteMatrix", GdipDeleteMatrix); }

// Shears like the panel's (1, y, x, 1, 0, 0) more often than any six numbers.
void SetMatrixElements(Program& p)
{
    GpMatrix* matrix = p.matrices.Pick(p.input);
    // Starts as the identity, so the shear branch has only two elements to replace. With 0.5 and
    // then 2 drawn, the matrix is (1, 0.5, 2, 1, 0, 0) and takes (x, y) to (x + 2y, 0.5x + y).
    REAL m[6] = {1, 0, 0, 1, 0, 0};
    if (p.input.Below(2) == 0) {
        m[1] = HostileReal(p.input);
        m[2] = HostileReal(p.input);
    } else {
        for (REAL& element : m)
            element = HostileReal(p.input);
    }
    p.Check(GdipSetMatrixElements(matrix, m[0], m[1], m[2], m[3], m[4], m[5]), "GdipSetMatrixElements", matrix);
}

void GetMatrixElements(Program& p)
{
    GpMatrix* matrix = p.matrices.Pick(p.input);
    bool nullOut = p.input.Below(8) == 0;
    REAL elements[6];
    REAL* out = nullOut ? nullptr : elements;
    // A null output counts as a missing argument here, just like a null matrix. The elements
    // themselves are not looked at afterwards.
    p.Check(GdipGetMatrixElements(matrix, out), "GdipGetMatrixElements", AllGiven(matrix, out));
}

// This kCalls and those of the other call tables share a name without clashing, because each sits
// in an unnamed namespace.
constexpr NumberedCall kCalls[] = {
    {CallNumber::CreatePath, CreatePath},
    {CallNumber::DeletePath, DeletePath},
    {CallNumber::PathFillMode, PathFillMode},
    {CallNumber::AddPathBox, AddPathBox},
    {CallNumber::TransformPath, TransformPath},
    {CallNumber::GetPointCount, GetPointCount},
    {CallNumber::GetPathData, GetPathData},
    {CallNumber::CreateMatrix, CreateMatrix},
    {CallNumber::DeleteMatrix, DeleteMatrix},
    {CallNumber::SetMatrixElements, SetMatrixElements},
    {CallNumber::GetMatrixElements, GetMatrixElements},
};

}  // namespace

// Hands out a view of the static table, not a copy.
std::span<const NumberedCall> PathAndMatrixCalls() { return kCalls; }

}  // namespace flat_api_fuzz
