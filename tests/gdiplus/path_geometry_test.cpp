// Path geometry before pixels: the points and types that the rectangle, the ellipse and the
// transform leave in a path. The ellipses are held to those gdiplus.dll adds for the same boxes
// (recorded, ellipse_points.h); other points are compared within kTolerance.

#include "ellipse_points.h"
#include "gdiplus_test.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <vector>

using test_support::GdiplusTest;

namespace {

using test_support::RecordedEllipse;

constexpr float kTolerance = 1e-3f;

struct PathContents {
    std::vector<GpPointF> points;
    std::vector<BYTE> types;
};

PathContents Read(GpPath* path)
{
    INT count = 0;
    EXPECT_EQ(GdipGetPointCount(path, &count), Ok);
    PathContents contents {std::vector<GpPointF>(count), std::vector<BYTE>(count)};
    if (count > 0) {
        EXPECT_EQ(GdipGetPathPoints(path, contents.points.data(), count), Ok);
        EXPECT_EQ(GdipGetPathTypes(path, contents.types.data(), count), Ok);
    }
    return contents;
}

void ExpectPoints(const std::vector<GpPointF>& actual, const std::vector<GpPointF>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, kTolerance) << "point " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, kTolerance) << "point " << i;
    }
}

const std::vector<BYTE> kRectangleTypes = {0x00, 0x01, 0x01, 0x81};

class PathGeometry : public GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        ASSERT_EQ(GdipCreatePath(FillModeAlternate, &path), Ok);
    }
    void TearDown() override
    {
        GdipDeletePath(path);
        GdiplusTest::TearDown();
    }

    GpPath* path = nullptr;
};

TEST_F(PathGeometry, RectangleIsFourPointsClockwiseFromTopLeftAndClosed)
{
    ASSERT_EQ(GdipAddPathRectangleI(path, 10, 20, 40, 30), Ok);
    PathContents contents = Read(path);
    ExpectPoints(contents.points, {{10, 20}, {50, 20}, {50, 50}, {10, 50}});
    EXPECT_EQ(contents.types, kRectangleTypes);
}

// Four Beziers from the right middle, clockwise on screen, closed: for the program's ellipse,
// mirrored and empty boxes, and boxes far out, as gdiplus.dll adds them.
TEST_F(PathGeometry, EllipsesAreThePointsGdiplusDllAdds) { test_support::ExpectRecordedEllipses(); }

TEST_F(PathGeometry, FiguresFollowEachOtherEachWithItsOwnStart)
{
    ASSERT_EQ(GdipAddPathRectangleI(path, 0, 0, 40, 30), Ok);
    ASSERT_EQ(GdipAddPathEllipseI(path, 10, 5, 20, 20), Ok);
    PathContents contents = Read(path);
    std::vector<GpPointF> expected = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    const test_support::EllipsePath& ellipse = RecordedEllipse({10, 5, 20, 20});
    expected.insert(expected.end(), ellipse.points.begin(), ellipse.points.end());
    ExpectPoints(contents.points, expected);
    std::vector<BYTE> types = kRectangleTypes;
    types.insert(types.end(), ellipse.types.begin(), ellipse.types.end());
    EXPECT_EQ(contents.types, types);
}

struct TransformCase {
    const char* name;
    REAL m[6];  // m11, m12, m21, m22, dx, dy
    std::vector<GpPointF> corners;  // of the rectangle (0, 0, 40, 30) after the transform
};

const TransformCase kTransforms[] = {
    {"identity", {1, 0, 0, 1, 0, 0}, {{0, 0}, {40, 0}, {40, 30}, {0, 30}}},
    // m21 adds y to x: the bottom edge moves right by 30.
    {"x shear 1", {1, 0, 1, 1, 0, 0}, {{0, 0}, {40, 0}, {70, 30}, {30, 30}}},
    // m12 adds x to y: the right edge moves up by 20.
    {"y shear -0.5", {1, -0.5f, 0, 1, 0, 0}, {{0, 0}, {40, -20}, {40, 10}, {0, 30}}},
    {"both shears 3", {1, 3, 3, 1, 0, 0}, {{0, 0}, {40, 120}, {130, 150}, {90, 30}}},
    // Unequal terms tell m12 from m21 and dx from dy.
    {"scale and offset", {2, 0.25f, 0, 3, 5, 7}, {{5, 7}, {85, 17}, {85, 107}, {5, 97}}},
};

TEST_F(PathGeometry, TransformMovesEveryPointControlPointsIncluded)
{
    for (const TransformCase& c : kTransforms) {
        SCOPED_TRACE(c.name);
        GpPath* shape = nullptr;
        ASSERT_EQ(GdipCreatePath(FillModeAlternate, &shape), Ok);
        ASSERT_EQ(GdipAddPathRectangleI(shape, 0, 0, 40, 30), Ok);
        ASSERT_EQ(GdipAddPathEllipseI(shape, 0, 0, 40, 30), Ok);
        GpMatrix* matrix = nullptr;
        ASSERT_EQ(GdipCreateMatrix(&matrix), Ok);
        ASSERT_EQ(GdipSetMatrixElements(matrix, c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]), Ok);
        ASSERT_EQ(GdipTransformPath(shape, matrix), Ok);

        PathContents contents = Read(shape);
        ASSERT_EQ(contents.points.size(), 17u);
        ExpectPoints({contents.points.begin(), contents.points.begin() + 4}, c.corners);
        // The ellipse's first control point moves by the same rule.
        const GpPointF control = RecordedEllipse({0, 0, 40, 30}).points[1];
        EXPECT_NEAR(contents.points[5].X, c.m[0] * control.X + c.m[2] * control.Y + c.m[4], kTolerance);
        EXPECT_NEAR(contents.points[5].Y, c.m[1] * control.X + c.m[3] * control.Y + c.m[5], kTolerance);
        EXPECT_EQ(contents.types[4], 0x00);
        EXPECT_EQ(contents.types[16], 0x83);
        GdipDeleteMatrix(matrix);
        GdipDeletePath(shape);
    }
}

TEST_F(PathGeometry, ReadingBackNeedsRoomForEveryPoint)
{
    ASSERT_EQ(GdipAddPathRectangleI(path, 0, 0, 4, 4), Ok);
    GpPointF points[4] {};
    BYTE types[4] {};
    EXPECT_EQ(GdipGetPathPoints(path, points, 3), InsufficientBuffer);
    EXPECT_EQ(GdipGetPathTypes(path, types, 3), InsufficientBuffer);
    EXPECT_EQ(GdipGetPathPoints(path, points, 0), InvalidParameter);
    EXPECT_EQ(GdipGetPathPoints(path, points, 4), Ok);
    EXPECT_EQ(points[2].X, 4.0f);
}

}  // namespace
