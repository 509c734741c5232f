/*
 * Reads recorded ellipses from a text fixture, makes the same ones through the flat API and
 * compares the two. The fixture is parsed on first use into a list that the lookup by box and the
 * comparison share. The header and block writers produce text the parser takes back, so a change
 * to the line format has to be made on both sides.
 */
#include "ellipse_points.h"
#include "fixture_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace {

constexpr const char* kFixture = "tests/fixtures/ellipse/ellipse-points.txt";

// Blocks of a box's line ("x y width height") and one line per point ("x y type"), separated
// by empty lines; comments start with "#".
std::vector<EllipsePath> ReadEllipses()
{
    FixtureLines file(kFixture);
    std::vector<EllipsePath> ellipses;
    std::string text;
    // False until a box line has been read, so back() below has an ellipse to add to. Comment
    // lines leave it alone and may stand inside a block.
    bool inBlock = false;
    while (file.Next(text)) {
        if (!text.empty() && text.front() == '#')
            continue;
        if (text.empty()) {
            inBlock = false;
            continue;
        }
        std::istringstream fields(text);
        if (!inBlock) {
            EllipsePath ellipse;
            if (!(fields >> ellipse.box.x >> ellipse.box.y >> ellipse.box.width >> ellipse.box.height))
                file.Malformed("not a box (x y width height): " + text);
            ellipses.push_back(ellipse);
            inBlock = true;
            continue;
        }
        GpPointF point;
        // An int, because extracting into a BYTE would take one character, '1' as 49, instead of
        // the number.
        int type = 0;
        if (!(fields >> point.X >> point.Y >> type) || type < 0 || type > 0xFF)
            file.Malformed("not a point (x y type): " + text);
        ellipses.back().points.push_back(point);
        ellipses.back().types.push_back(BYTE(type));
    }
    if (ellipses.empty())
        file.Fails("no ellipse recorded");
    return ellipses;
}

std::string Named(const EllipseBox& box)
{
    return std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.width) + " "
        + std::to_string(box.height);
}

// The largest coordinate of the box (at least 1): the library works its points out from the
// box's centre and half sizes, so each is a float's few steps at this from the exact one.
float Magnitude(const EllipseBox& box)
{
    // Added as doubles, since x + width can pass the range of INT. The floor of 1 keeps the
    // tolerance above zero for an empty box at the origin.
    return float(std::max({1.0, std::fabs(double(box.x)), std::fabs(double(box.y)),
        std::fabs(double(box.x) + double(box.width)), std::fabs(double(box.y) + double(box.height))}));
}

// Within four of a float's steps at the box's magnitude.
bool Near(float actual, float recorded, float magnitude)
{
    // 1.1920929e-7 is a float's step at 1. For the box 10 20 100 50 the magnitude is 110, so a
    // difference up to about 0.00005 passes. A NaN on either side fails.
    return std::fabs(actual - recorded) <= 4 * magnitude * 1.1920929e-7f;
}

}  // namespace

const std::vector<EllipsePath>& RecordedEllipses()
{
    static const std::vector<EllipsePath> ellipses = ReadEllipses();
    return ellipses;
}

const EllipsePath& RecordedEllipse(const EllipseBox& box)
{
    for (const EllipsePath& ellipse : RecordedEllipses())
        if (ellipse.box == box)
            return ellipse;
    throw std::runtime_error(std::string(kFixture) + ": no ellipse recorded for the box " + Named(box));
}

EllipsePath EllipseFromFlatApi(const EllipseBox& box)
{
    EllipsePath ellipse {box, {}, {}};
    GpPath* path = nullptr;
    // On failure the result has the box but no points, and ExpectRecordedEllipses stops at its
    // size check if the recording has some.
    if (GdipCreatePath(FillModeAlternate, &path) != Ok)
        return ellipse;
    INT count = 0;
    if (GdipAddPathEllipseI(path, box.x, box.y, box.width, box.height) == Ok && GdipGetPointCount(path, &count) == Ok
        && count > 0) {
        ellipse.points.resize(std::size_t(count));
        ellipse.types.resize(std::size_t(count));
        GdipGetPathPoints(path, ellipse.points.data(), count);
        GdipGetPathTypes(path, ellipse.types.data(), count);
    }
    GdipDeletePath(path);
    return ellipse;
}

std::string EllipseFixtureHeader()
{
    return "# The ellipses GdipAddPathEllipseI adds to an empty path, as gdiplus.dll adds them: for each box\n"
           "# (x y width height), its points (x y and the PathPointType byte), the floats printed exactly.\n"
           "# The tests hold each point to within four of a float's steps at the box's largest coordinate.\n"
           "# Written by the Windows program record_ellipse_points, under Wine after the win32 workflow,\n"
           "# from the top of the repository:\n"
           "#   session=$PWD/build/win32/wine-session\n"
           "#   bash tests/wine/wine_session.sh start $session $PWD/build/win32/test-fonts/wine/fonts.conf\n"
           "#   bash tests/wine/wine_session.sh run $session build/win32/tests/win32/record_ellipse_points.exe \\\n"
           "#       > tests/fixtures/ellipse/ellipse-points.txt\n"
           "#   bash tests/wine/wine_session.sh stop $session\n";
}

std::string EllipseFixtureBlock(const EllipsePath& ellipse)
{
    // No empty line follows the block, so whoever joins blocks must put one between them;
    // otherwise the parser takes the next box for a point, 0 0 100 50 passing as (0, 0) of type
    // 100.
    std::string block = Named(ellipse.box) + "\n";
    for (std::size_t i = 0; i < ellipse.points.size(); ++i) {
        char line[80];
        // Nine significant digits are enough to bring a float back exactly when it is read.
        std::snprintf(line, sizeof line, "%.9g %.9g %d\n", double(ellipse.points[i].X), double(ellipse.points[i].Y),
            int(ellipse.types[i]));
        block += line;
    }
    return block;
}

void ExpectRecordedEllipses()
{
    for (const EllipsePath& recorded : RecordedEllipses()) {
        SCOPED_TRACE("the ellipse in " + Named(recorded.box));
        const EllipsePath actual = EllipseFromFlatApi(recorded.box);
        // An ASSERT, as the loop below indexes both lists by the recorded count; a mismatch leaves
        // the function, so later ellipses go unchecked.
        ASSERT_EQ(actual.points.size(), recorded.points.size());
        EXPECT_EQ(actual.types, recorded.types);
        const float magnitude = Magnitude(recorded.box);
        for (std::size_t i = 0; i < recorded.points.size(); ++i) {
            EXPECT_PRED3(Near, actual.points[i].X, recorded.points[i].X, magnitude) << "point " << i;
            EXPECT_PRED3(Near, actual.points[i].Y, recorded.points[i].Y, magnitude) << "point " << i;
        }
    }
}

}  // namespace test_support
