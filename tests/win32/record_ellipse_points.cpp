// Records the ellipses that the system's gdiplus.dll adds for a table of boxes, as the fixture
// tests/fixtures/ellipse/ellipse-points.txt (its first lines say how to run this), which the
// engine's tests hold the engine to and the Windows tests hold gdiplus.dll to.

#include <ellipse_points.h>

#include <gdiplus_flat.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

// The program's own ellipse (130 x 100 at the origin), the tests' boxes, odd, one-pixel, empty
// and mirrored boxes, and boxes far out or wide, where a float's steps are coarse.
constexpr test_support::EllipseBox kBoxes[] = {
    {0, 0, 130, 100},
    {3, 4, 40, 30},
    {0, 0, 40, 30},
    {10, 5, 20, 20},
    {-7, -3, 13, 9},
    {0, 0, 1, 1},
    {20, 20, 0, 6},
    {10, 200, -5, -10},
    {0, 0, 3840, 2160},
    {100000, -100000, 3, 5},
    {-1000000, 7, 2000001, 3},
};

}  // namespace

int main()
{
    // Lines end in LF, as every fixture's do.
    _setmode(_fileno(stdout), _O_BINARY);
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        std::fprintf(stderr, "record_ellipse_points: GDI+ did not start\n");
        return 1;
    }
    std::fputs(test_support::EllipseFixtureHeader().c_str(), stdout);
    for (const test_support::EllipseBox& box : kBoxes)
        std::printf("\n%s", test_support::EllipseFixtureBlock(test_support::EllipseFromFlatApi(box)).c_str());
    GdiplusShutdown(token);
    return 0;
}
