/*
 * Runs a fixed table of flat API calls with degenerate arguments and compares each returned
 * status, and the points it appends to a path, with the values recorded in the table. The entries
 * run in order on one shared path that is not reset between them, so expected points are counted
 * from the path's length just before each call. Points already there must come through unchanged.
 */
#include "degenerate_calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_support {

namespace {

std::vector<GpPointF> PathPoints(GpPath* path)
{
    INT count = 0;
    GdipGetPointCount(path, &count);
    std::vector<GpPointF> points(std::size_t(std::max(count, 0)));
    if (count > 0)
        GdipGetPathPoints(path, points.data(), count);
    return points;
}

// The listed points may be just the first of those added: an ellipse adds 13 and lists 4. For x
// 10, y 200, sizes -5 and -10, the start is (10 - 5, 200 - 5) = (5, 195) and the first quarter
// ends at (7.5, 190).
const DegenerateCall kDegenerateCalls[] = {
    {"rectangle of zero width", [](FlatObjects& o) { return GdipAddPathRectangleI(o.path, 0, 0, 0, 5); }, Ok, 0, {}},
    {"rectangle of negative height", [](FlatObjects& o) { return GdipAddPathRectangleI(o.path, 0, 0, 5, -1); }, Ok, 0,
        {}},
    {"rectangle one unit high", [](FlatObjects& o) { return GdipAddPathRectangleI(o.path, 2, 3, 5, 1); }, Ok, 4,
        {{2, 3}, {7, 3}, {7, 4}, {2, 4}}},
    // The usual formula with the signed sizes: a mirrored ellipse.
    {"ellipse of negative sizes", [](FlatObjects& o) { return GdipAddPathEllipseI(o.path, 10, 200, -5, -10); }, Ok, 13,
        {{5, 195}, {5, 192.24f}, {6.12f, 190}, {7.5f, 190}}},
    {"ellipse of zero width", [](FlatObjects& o) { return GdipAddPathEllipseI(o.path, 20, 20, 0, 6); }, Ok, 13,
        {{20, 23}, {20, 24.66f}, {20, 26}, {20, 26}}},
    {"transform without a matrix", [](FlatObjects& o) { return GdipTransformPath(o.path, nullptr); }, Ok, 0, {}},
    {"transform of an empty path without a matrix",
        [](FlatObjects&) {
            // Uses its own path, since the shared one may already hold points from earlier
            // entries.
            GpPath* empty = nullptr;
            GdipCreatePath(FillModeAlternate, &empty);
            GpStatus status = GdipTransformPath(empty, nullptr);
            EXPECT_TRUE(PathPoints(empty).empty());
            GdipDeletePath(empty);
            return status;
        },
        Ok, 0, {}},
    {"family name into null", [](FlatObjects& o) { return GdipGetFamilyName(o.family, nullptr, 0); }, Ok, 0, {}},
    {"graphics on a null device context",
        [](FlatObjects&) {
            GpGraphics* graphics = nullptr;
            GpStatus status = GdipCreateFromHDC(nullptr, &graphics);
            EXPECT_EQ(graphics, nullptr) << "a failed creation made an object";
            if (graphics)
                GdipDeleteGraphics(graphics);
            return status;
        },
        OutOfMemory, 0, {}},
};

}  // namespace

std::span<const DegenerateCall> DegenerateCalls() { return kDegenerateCalls; }

void ExpectWindowsAnswers(FlatObjects& objects)
{
    for (const DegenerateCall& degenerate : kDegenerateCalls) {
        SCOPED_TRACE(degenerate.name);
        const std::vector<GpPointF> before = PathPoints(objects.path);
        EXPECT_EQ(degenerate.call(objects), degenerate.expected);
        const std::vector<GpPointF> after = PathPoints(objects.path);
        // Must stop here on a mismatch, because the loops below index by these counts; the
        // remaining entries are then not run.
        ASSERT_EQ(after.size(), before.size() + std::size_t(degenerate.pointsAdded));
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].X, before[i].X) << "point " << i;
            EXPECT_EQ(after[i].Y, before[i].Y) << "point " << i;
        }
        // The table rounds curve points to two decimals, hence the tolerance: 192.2386 is listed
        // as 192.24.
        for (std::size_t i = 0; i < degenerate.firstPointsAdded.size(); ++i) {
            EXPECT_NEAR(after[before.size() + i].X, degenerate.firstPointsAdded[i].X, 0.01f) << "added point " << i;
            EXPECT_NEAR(after[before.size() + i].Y, degenerate.firstPointsAdded[i].Y, 0.01f) << "added point " << i;
        }
    }
}

}  // namespace test_support
