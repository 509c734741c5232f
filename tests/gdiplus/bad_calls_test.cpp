// Bad calls and the statuses they return. Each is made against a set of valid objects, and
// afterwards every object must be as it was: a failed call changes nothing, and a failed
// creation leaves no object behind. Degenerate arguments that Windows answers otherwise (sizes
// of zero or below, no matrix, no name buffer, no device context) are the shared table of
// degenerate_calls.h, which the Windows build's tests also run against gdiplus.dll.

#include "degenerate_calls.h"
#include "flat_objects.h"
#include "gdiplus_test.h"
#include "test_canvas.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

using test_support::GdiplusTest;
using test_support::kBlack;
using test_support::kWhite;
using test_support::TestCanvas;

namespace {

constexpr REAL kNaN = std::numeric_limits<REAL>::quiet_NaN();
constexpr REAL kInfinity = std::numeric_limits<REAL>::infinity();
// Finite and so accepted as an argument, but twice this is 6e38, past float's largest value of
// about 3.4e38. The overflow cases rest on that.
constexpr REAL kHuge = 3e38f;

// Adds the surface that the graphics object draws on, 8 x 8 = 64 pixels. The fixture deletes the
// graphics object before this canvas goes.
struct Objects : test_support::FlatObjects {
    TestCanvas canvas {8, 8};
};

// What a failed call must leave as it was.
struct Snapshot {
    ARGB penColor = 0;
    REAL penWidth = 0;
    DashStyle dash = DashStyleSolid;
    HatchStyle hatchStyle = HatchStyleHorizontal;
    std::vector<GpPointF> points;
    FillMode fillMode = FillModeWinding;
    REAL matrix[6] {};
    REAL world[6] {};
    StringAlignment alignment = StringAlignmentNear, lineAlignment = StringAlignmentNear;
    // A count, not a copy of the picture: a refused drawing call that still put ink on white
    // pixels would lower it.
    int whitePixels = 0;

    // Reads everything through the flat getters, so a snapshot sees what a caller of the library
    // would see. It is taken before and after a bad call and must itself change none of the
    // objects.
    static Snapshot Of(const Objects& o)
    {
        Snapshot s;
        GdipGetPenColor(o.pen, &s.penColor);
        GdipGetPenWidth(o.pen, &s.penWidth);
        GdipGetPenDashStyle(o.pen, &s.dash);
        GdipGetHatchStyle(o.hatch, &s.hatchStyle);
        INT count = 0;
        GdipGetPointCount(o.path, &count);
        // The vector takes its size from the count just read, because the next call writes that
        // many points into it.
        s.points.resize(count);
        GdipGetPathPoints(o.path, s.points.data(), count);
        GdipGetPathFillMode(o.path, &s.fillMode);
        GdipGetMatrixElements(o.matrix, s.matrix);
        // The world transform can only be read into a matrix object, so a temporary one is made,
        // copied out into plain numbers and deleted again.
        GpMatrix* world = nullptr;
        GdipCreateMatrix(&world);
        GdipGetWorldTransform(o.graphics, world);
        GdipGetMatrixElements(world, s.world);
        GdipDeleteMatrix(world);
        GdipGetStringFormatAlign(o.format, &s.alignment);
        GdipGetStringFormatLineAlign(o.format, &s.lineAlignment);
        s.whitePixels = o.canvas.Count(kWhite);
        return s;
    }

    // Floats are compared exactly, with no tolerance, since a refused call must not even round a
    // value. A NaN that got into an object would also show, as it is unequal to itself.
    bool operator==(const Snapshot& other) const
    {
        auto samePoints = [&] {
            // Sizes are compared first because the loop indexes the other vector by this one's
            // length.
            if (points.size() != other.points.size())
                return false;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].X != other.points[i].X || points[i].Y != other.points[i].Y)
                    return false;
            return true;
        };
        return penColor == other.penColor && penWidth == other.penWidth && dash == other.dash
            && hatchStyle == other.hatchStyle && samePoints() && fillMode == other.fillMode
            && std::equal(matrix, matrix + 6, other.matrix) && std::equal(world, world + 6, other.world)
            && alignment == other.alignment && lineAlignment == other.lineAlignment && whitePixels == other.whitePixels;
    }
};

// A creation call that must fail and leave its output null.
template<class Handle, class Create>
std::function<GpStatus(Objects&)> Creation(Create create)
{
    // The objects are not needed, but the parameter gives creation calls the same signature as the
    // other entries in the table. Handle is named at each use, as it cannot be deduced from the
    // lambda passed in.
    return [create](Objects&) {
        // Starts as a pointer that is not null and is never followed. Had it started as null, a
        // call that returned early without writing its output would pass the check below
        // unnoticed.
        Handle* out = reinterpret_cast<Handle*>(0x1);
        GpStatus status = create(&out);
        EXPECT_EQ(out, nullptr) << "a failed creation left an object";
        return status;
    };
}

// One row of the table. The call gets the shared objects, and whatever it changes on the way to
// its bad call it must put back itself, because the snapshots are taken around the whole function.
struct BadCall {
    const char* name;
    std::function<GpStatus(Objects&)> call;
    GpStatus expected;
};

// A word of the test's own, laid out in a rectangle of its own.
constexpr const WCHAR* kWord = u"Hi";
const GpRect kLayout {0, 0, 40, 20};

// Grouped by the kind of object and run in this order against one set of objects. The expected
// status separates three kinds of refusal: InvalidParameter for values that make no sense,
// NotImplemented for known values that are not supported, and ValueOverflow for valid values whose
// result does not fit.
const BadCall kBadCalls[] = {
    // Graphics
    {"graphics without an out pointer", [](Objects& o) { return GdipCreateFromHDC(o.canvas.Dc(), nullptr); },
        InvalidParameter},
    {"translate by NaN",
        [](Objects& o) { return GdipTranslateWorldTransform(o.graphics, kNaN, 0, MatrixOrderPrepend); },
        InvalidParameter},
    {"translate in an unknown order",
        [](Objects& o) { return GdipTranslateWorldTransform(o.graphics, 1, 1, MatrixOrder(2)); }, InvalidParameter},
    {"translate beyond float's range",
        [](Objects& o) {
            // From an offset of 0 the first call reaches 3e38. The second would reach 6e38 and is
            // refused, leaving 3e38, and the third brings that back to exactly 0. Had the refused
            // call changed the offset, the third would not restore it and the snapshots would
            // differ.
            GdipTranslateWorldTransform(o.graphics, kHuge, 0, MatrixOrderAppend);
            GpStatus status = GdipTranslateWorldTransform(o.graphics, kHuge, 0, MatrixOrderAppend);
            GdipTranslateWorldTransform(o.graphics, -kHuge, 0, MatrixOrderAppend);
            return status;
        },
        ValueOverflow},
    {"world transform that cannot be inverted",
        [](Objects& o) {
            GpMatrix* singular = nullptr;
            // The determinant is 1 * 4 - 2 * 2 = 0. Such a matrix may exist as an object; it is
            // refused only as a world transform.
            GdipCreateMatrix2(1, 2, 2, 4, 0, 0, &singular);
            // The status is kept while the temporary matrix is deleted, so that the case leaves
            // nothing behind.
            GpStatus status = GdipSetWorldTransform(o.graphics, singular);
            GdipDeleteMatrix(singular);
            return status;
        },
        InvalidParameter},
    {"fill without a brush", [](Objects& o) { return GdipFillPath(o.graphics, nullptr, o.path); }, InvalidParameter},
    {"fill without a path", [](Objects& o) { return GdipFillPath(o.graphics, o.Brush(), nullptr); }, InvalidParameter},
    {"fill without graphics", [](Objects& o) { return GdipFillPath(nullptr, o.Brush(), o.path); }, InvalidParameter},
    {"outline without a pen", [](Objects& o) { return GdipDrawPath(o.graphics, nullptr, o.path); }, InvalidParameter},
    {"line to infinity", [](Objects& o) { return GdipDrawLine(o.graphics, o.pen, 0, 0, kInfinity, 0); },
        InvalidParameter},
    {"line from NaN", [](Objects& o) { return GdipDrawLine(o.graphics, o.pen, kNaN, 0, 1, 1); }, InvalidParameter},
    {"wide band beyond the rasteriser's range",
        [](Objects& o) {
            GpPen* wide = nullptr;
            GdipCreatePen1(kBlack, 4.0f, UnitPixel, &wide);
            // Both ends are finite, so this gets past the check that refuses infinity above and
            // fails on range instead. The pen is the case's own, which leaves the width of o.pen
            // alone.
            GpStatus status = GdipDrawLine(o.graphics, wide, -1e9f, 2, 1e9f, 2);
            GdipDeletePen(wide);
            return status;
        },
        ValueOverflow},
    {"wide band under a world transform that squashes a direction to almost nothing",
        [](Objects& o) {
            // Taken from a fuzz input that ran Cairo's stroker for minutes: x' = x, y' = 25 x.
            GpMatrix* squashing = nullptr;
            // The determinant is about 1.5e-33: tiny but not zero, so unlike the singular matrix
            // above this one has an inverse.
            GdipCreateMatrix2(1, 25, 7.34683969e-40f, 1.54074396e-33f, 0, -1, &squashing);
            GdipSetWorldTransform(o.graphics, squashing);
            GdipDeleteMatrix(squashing);
            GpPen* dashed = nullptr;
            // A width in world units goes through the world transform, so the pen is squashed
            // along with the line.
            GdipCreatePen1(kBlack, 1.0f, UnitWorld, &dashed);
            GdipSetPenDashStyle(dashed, DashStyleDash);
            // The ends land near (-1, -26) and (-123, -3076), quite ordinary coordinates, so a
            // check of the end points alone would let this through. In world units, though, the
            // line is some 34 million long against a pen 1 wide, which makes millions of dashes.
            GpStatus status = GdipDrawLine(o.graphics, dashed, -1, 34013704, -123, 0);
            GdipDeletePen(dashed);
            // Back to the identity, which the snapshot taken before this case holds.
            GdipResetWorldTransform(o.graphics);
            return status;
        },
        ValueOverflow},
    // Pens
    {"pen of NaN width", Creation<GpPen>([](GpPen** p) { return GdipCreatePen1(kBlack, kNaN, UnitWorld, p); }),
        InvalidParameter},
    {"pen of negative width", Creation<GpPen>([](GpPen** p) { return GdipCreatePen1(kBlack, -1, UnitWorld, p); }),
        InvalidParameter},
    {"pen in display units", Creation<GpPen>([](GpPen** p) { return GdipCreatePen1(kBlack, 1, UnitDisplay, p); }),
        InvalidParameter},
    {"pen in inches", Creation<GpPen>([](GpPen** p) { return GdipCreatePen1(kBlack, 1, UnitInch, p); }),
        NotImplemented},
    {"pen in an unknown unit", Creation<GpPen>([](GpPen** p) { return GdipCreatePen1(kBlack, 1, Unit(42), p); }),
        InvalidParameter},
    {"pen width set to infinity", [](Objects& o) { return GdipSetPenWidth(o.pen, kInfinity); }, InvalidParameter},
    {"pen width set negative", [](Objects& o) { return GdipSetPenWidth(o.pen, -0.5f); }, InvalidParameter},
    {"unknown dash style", [](Objects& o) { return GdipSetPenDashStyle(o.pen, DashStyle(6)); }, InvalidParameter},
    {"custom dashes without a dash array", [](Objects& o) { return GdipSetPenDashStyle(o.pen, DashStyleCustom); },
        NotImplemented},
    {"pen colour into null", [](Objects& o) { return GdipGetPenColor(o.pen, nullptr); }, InvalidParameter},
    {"colour of no pen", [](Objects&) { return GdipSetPenColor(nullptr, kBlack); }, InvalidParameter},
    // Brushes
    {"hatch style past the last",
        Creation<GpHatch>([](GpHatch** b) { return GdipCreateHatchBrush(HatchStyleTotal, kBlack, kWhite, b); }),
        InvalidParameter},
    {"negative hatch style",
        Creation<GpHatch>([](GpHatch** b) { return GdipCreateHatchBrush(HatchStyle(-1), kBlack, kWhite, b); }),
        InvalidParameter},
    {"hatch style into null", [](Objects& o) { return GdipGetHatchStyle(o.hatch, nullptr); }, InvalidParameter},
    // Paths
    {"unknown fill mode", Creation<GpPath>([](GpPath** p) { return GdipCreatePath(FillMode(2), p); }),
        InvalidParameter},
    {"fill mode set to an unknown one", [](Objects& o) { return GdipSetPathFillMode(o.path, FillMode(-1)); },
        InvalidParameter},
    {"rectangle into no path", [](Objects&) { return GdipAddPathRectangleI(nullptr, 0, 0, 1, 1); }, InvalidParameter},
    {"transform beyond float's range",
        [](Objects& o) {
            GpMatrix* huge = nullptr;
            // Creating the matrix succeeds, as its elements are finite. The overflow comes from
            // the points: a coordinate of 2 would become 6e38. The path must then keep all its old
            // points, not a partly transformed set.
            GdipCreateMatrix2(kHuge, 0, 0, kHuge, 0, 0, &huge);
            GpStatus status = GdipTransformPath(o.path, huge);
            GdipDeleteMatrix(huge);
            return status;
        },
        ValueOverflow},
    {"point count into null", [](Objects& o) { return GdipGetPointCount(o.path, nullptr); }, InvalidParameter},
    {"points into null", [](Objects& o) { return GdipGetPathPoints(o.path, nullptr, 4); }, InvalidParameter},
    {"types with a negative count",
        [](Objects& o) {
            BYTE types[4];
            // The array has room for 4, so only the sign is wrong. It has to be checked before the
            // count serves as a length.
            return GdipGetPathTypes(o.path, types, -4);
        },
        InvalidParameter},
    // Strings
    {"string without a family",
        [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -1, nullptr, 0, 12, &kLayout, o.format); },
        InvalidParameter},
    {"null string",
        [](Objects& o) { return GdipAddPathStringI(o.path, nullptr, -1, o.family, 0, 12, &kLayout, o.format); },
        InvalidParameter},
    {"length below -1",
        [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -2, o.family, 0, 12, &kLayout, o.format); },
        InvalidParameter},
    {"em size 0", [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -1, o.family, 0, 0, &kLayout, o.format); },
        InvalidParameter},
    {"em size NaN",
        [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -1, o.family, 0, kNaN, &kLayout, o.format); },
        InvalidParameter},
    {"layout of negative width",
        [](Objects& o) {
            // A layout of its own, since the shared one has a valid width; the height stays valid
            // here.
            GpRect layout {0, 0, -40, 20};
            return GdipAddPathStringI(o.path, kWord, -1, o.family, 0, 12, &layout, o.format);
        },
        InvalidParameter},
    {"no layout", [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -1, o.family, 0, 12, nullptr, o.format); },
        InvalidParameter},
    {"unknown style bits",
        [](Objects& o) { return GdipAddPathStringI(o.path, kWord, -1, o.family, 16, 12, &kLayout, o.format); },
        InvalidParameter},
    {"underlined",
        [](Objects& o) {
            // Underline is one of the four known style bits, 1, 2, 4 and 8, hence NotImplemented,
            // whereas 16 in the case above is no style at all.
            return GdipAddPathStringI(o.path, kWord, -1, o.family, FontStyleUnderline, 12, &kLayout, o.format);
        },
        NotImplemented},
    {"italic of a family without one",
        [](Objects& o) {
            // Italic as such is a valid request; the status says that this family has no such
            // face.
            return GdipAddPathStringI(o.path, kWord, -1, o.family, FontStyleItalic, 12, &kLayout, o.format);
        },
        FontStyleNotFound},
    // Font families
    {"family without a name",
        Creation<GpFontFamily>([](GpFontFamily** f) { return GdipCreateFontFamilyFromName(nullptr, nullptr, f); }),
        InvalidParameter},
    {"family with an empty name",
        Creation<GpFontFamily>([](GpFontFamily** f) { return GdipCreateFontFamilyFromName(u"", nullptr, f); }),
        FontFamilyNotFound},
    {"family not installed", Creation<GpFontFamily>([](GpFontFamily** f) {
         return GdipCreateFontFamilyFromName(u"No Such Family", nullptr, f);
     }),
        FontFamilyNotFound},
    {"family name without the blank", Creation<GpFontFamily>([](GpFontFamily** f) {
         // Names must match with their blanks: this one is not taken for "Arial Black", the name
         // used in the next case.
         return GdipCreateFontFamilyFromName(u"ArialBlack", nullptr, f);
     }),
        FontFamilyNotFound},
    {"family from a collection", Creation<GpFontFamily>([](GpFontFamily** f) {
         // The collection pointer is only a non-null value and must be refused without being
         // followed.
         return GdipCreateFontFamilyFromName(u"Arial Black", reinterpret_cast<GpFontCollection*>(0x1), f);
     }),
        InvalidParameter},
    {"em height of unknown style bits",
        [](Objects& o) {
            UINT16 value = 0;
            // 32 lies outside the known style bits; the family and the output are valid, so the
            // style alone decides the status.
            return GdipGetEmHeight(o.family, 32, &value);
        },
        InvalidParameter},
    {"ascent of no family",
        [](Objects&) {
            UINT16 value = 0;
            return GdipGetCellAscent(nullptr, 0, &value);
        },
        InvalidParameter},
    {"line spacing into null", [](Objects& o) { return GdipGetLineSpacing(o.family, 0, nullptr); }, InvalidParameter},
    // String formats
    {"unknown format flags",
        Creation<GpStringFormat>([](GpStringFormat** f) { return GdipCreateStringFormat(0x10000, 0, f); }),
        InvalidParameter},
    {"vertical text", Creation<GpStringFormat>([](GpStringFormat** f) {
         // A known flag that is not supported, in contrast to the unknown bit 0x10000 in the case
         // before.
         return GdipCreateStringFormat(StringFormatFlagsDirectionVertical, 0, f);
     }),
        NotImplemented},
    {"unknown alignment", [](Objects& o) { return GdipSetStringFormatAlign(o.format, StringAlignment(3)); },
        InvalidParameter},
    {"unknown line alignment", [](Objects& o) { return GdipSetStringFormatLineAlign(o.format, StringAlignment(-1)); },
        InvalidParameter},
    // Matrices
    {"matrix with infinity",
        Creation<GpMatrix>([](GpMatrix** m) { return GdipCreateMatrix2(1, 0, 0, kInfinity, 0, 0, m); }),
        InvalidParameter},
    {"matrix elements set to NaN", [](Objects& o) { return GdipSetMatrixElements(o.matrix, 1, kNaN, 0, 1, 0, 0); },
        InvalidParameter},
    {"matrix elements into null", [](Objects& o) { return GdipGetMatrixElements(o.matrix, nullptr); },
        InvalidParameter},
    {"matrix without an out pointer", [](Objects&) { return GdipCreateMatrix(nullptr); }, InvalidParameter},
    // Deleting nothing
    {"delete no graphics", [](Objects&) { return GdipDeleteGraphics(nullptr); }, InvalidParameter},
    {"delete no brush", [](Objects&) { return GdipDeleteBrush(nullptr); }, InvalidParameter},
    {"delete no family", [](Objects&) { return GdipDeleteFontFamily(nullptr); }, InvalidParameter},
    {"delete no format", [](Objects&) { return GdipDeleteStringFormat(nullptr); }, InvalidParameter},
    {"delete no path", [](Objects&) { return GdipDeletePath(nullptr); }, InvalidParameter},
    {"delete no matrix", [](Objects&) { return GdipDeleteMatrix(nullptr); }, InvalidParameter},
    {"delete no pen", [](Objects&) { return GdipDeletePen(nullptr); }, InvalidParameter},
};

// Gives each test a fresh set of valid objects drawing on a fresh canvas, and checks at the end
// that all of them can still be deleted.
class BadCalls : public GdiplusTest {
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        // Comes after the base class's set-up, which the objects may depend on. A failure here is
        // fatal, so the test body does not run on missing objects.
        ASSERT_EQ(o.Create(o.canvas.Dc()), Ok);
    }

    void TearDown() override
    {
        // One status for each of the seven objects. Deletion comes before the base class's
        // tear-down, and an object that a bad call had damaged or already deleted could show up
        // here.
        EXPECT_EQ(o.Delete(), std::vector<GpStatus>(7, Ok));
        GdiplusTest::TearDown();
    }

    Objects o;
};

TEST_F(BadCalls, ReturnTheirStatusAndChangeNothing)
{
    for (const BadCall& bad : kBadCalls) {
        SCOPED_TRACE(bad.name);
        // Taken anew for each case, so a change is blamed on the case that made it and not on
        // those after it.
        Snapshot before = Snapshot::Of(o);
        EXPECT_EQ(bad.call(o), bad.expected);
        EXPECT_TRUE(Snapshot::Of(o) == before) << "a failed call changed an object";
        // The snapshot counts only white pixels, so the canvas's sentinels need a check of their
        // own.
        EXPECT_TRUE(o.canvas.SentinelsIntact());
    }
}

TEST_F(BadCalls, DegenerateArgumentsGetWindowsAnswers)
{
    Snapshot before = Snapshot::Of(o);
    // Runs the whole shared table in one go, so a single pair of snapshots surrounds all of its
    // calls.
    test_support::ExpectWindowsAnswers(o);
    Snapshot after = Snapshot::Of(o);
    // Cuts off points that were added, so that the ones there before are still compared: with 4
    // before and 9 after, the first 4 must be unchanged.
    after.points.resize(before.points.size());  // what the path gained is checked call by call
    EXPECT_TRUE(after == before) << "a degenerate call changed another object";
    EXPECT_TRUE(o.canvas.SentinelsIntact());
}

TEST_F(BadCalls, ObjectsStillWorkAfterwards)
{
    // The statuses are ignored, as the first test checks them. Here the calls only serve to put
    // the objects through everything before they are used.
    for (const BadCall& bad : kBadCalls)
        bad.call(o);
    ASSERT_EQ(GdipFillPath(o.graphics, o.Brush(), o.path), Ok);
    ASSERT_EQ(GdipDrawPath(o.graphics, o.pen, o.path), Ok);
    // 8 * 8 = 64, so each pixel is pure ink or pure white; a blended edge or a third colour would
    // make the sum fall short.
    EXPECT_EQ(o.canvas.Count(test_support::kInkBlue) + o.canvas.Count(kWhite), 64);
    // An untouched white canvas would also add up to 64, so this asks for ink at a definite place.
    EXPECT_EQ(o.canvas.At(0, 0), test_support::kInkBlue);
}

}  // namespace
