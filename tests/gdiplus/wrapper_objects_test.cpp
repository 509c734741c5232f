// The wrapper classes: GDI+ already runs when main starts (the wrapper module's static session),
// each object keeps its last failing status by the rules, and objects are independent, so any
// of them may be deleted first without harming the others.

#include "test_canvas.h"

#include <gdiplus_objects.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using test_support::kBlack;
using test_support::TestCanvas;

namespace {

TEST(WrapperObjects, GdiplusRunsWithoutAnyStartupOfTheTest)
{
    GpMatrix* matrix = nullptr;
    EXPECT_EQ(GdipCreateMatrix(&matrix), Ok);
    EXPECT_EQ(GdipDeleteMatrix(matrix), Ok);
}

// One row of the status table. A check creates the objects it tests, so no row depends on another,
// and it reports through its own EXPECT lines; the name only labels a failure.
struct StatusRule {
    const char* name;
    std::function<void()> check;
};

const StatusRule kStatusRules[] = {
    {"a failed construction is kept, and reading resets it",
        [] {
            // The first read returns the stored failure and resets it, so the second, with no call
            // in between, gets Ok.
            TGPFontFamily family(u"No Such Family");
            EXPECT_EQ(family.GetLastStatus(), FontFamilyNotFound);
            EXPECT_EQ(family.GetLastStatus(), Ok);
        }},
    {"a success does not hide an earlier failure",
        [] {
            TGPPen pen(kBlack);
            // The failing call both returns its status and stores it. The successful SetColor
            // returns Ok but leaves the stored InvalidParameter for the later read.
            EXPECT_EQ(pen.SetWidth(-1.0f), InvalidParameter);
            EXPECT_EQ(pen.SetColor(0xFF112233), Ok);
            EXPECT_EQ(pen.GetLastStatus(), InvalidParameter);
            EXPECT_EQ(pen.GetLastStatus(), Ok);
        }},
    {"the latest failure is the one kept",
        [] {
            TGPPen pen(kBlack);
            // The two calls must fail with different codes: InvalidParameter here, then
            // NotImplemented. With equal codes the read could not tell the latest failure from the
            // first.
            pen.SetWidth(-1.0f);
            pen.SetDashStyle(DashStyleCustom);
            EXPECT_EQ(pen.GetLastStatus(), NotImplemented);
        }},
    {"an object that only succeeded reads Ok",
        [] {
            TGPMatrix matrix;
            // 0.5 and 0.25 are exact in binary, so plain equality works, and being different they
            // would reveal swapped elements.
            EXPECT_EQ(matrix.SetElements(1, 0.5f, 0.25f, 1, 0, 0), Ok);
            REAL m[6] {};
            EXPECT_EQ(matrix.GetElements(m), Ok);
            EXPECT_EQ(m[1], 0.5f);
            EXPECT_EQ(m[2], 0.25f);
            EXPECT_EQ(matrix.GetLastStatus(), Ok);
        }},
    {"an object whose construction failed refuses its methods",
        [] {
            TGPPen pen(kBlack, -1.0f);
            // This read clears the constructor's failure, so the InvalidParameter at the end comes
            // from the calls after it. GetWidth has no status to return and gives 0 instead.
            EXPECT_EQ(pen.GetLastStatus(), InvalidParameter);
            EXPECT_EQ(pen.SetColor(kBlack), InvalidParameter);
            EXPECT_EQ(pen.GetWidth(), 0.0f);
            EXPECT_EQ(pen.GetLastStatus(), InvalidParameter);
        }},
    {"a getter's failure is kept like any other",
        [] {
            TGPGraphicsPath path(FillMode(7));
            EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
            EXPECT_EQ(path.GetPointCount(), 0);
            EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
        }},
    {"each object keeps its own",
        [] {
            TGPStringFormat failing(0, 0), fine(0, 0);
            failing.SetAlignment(StringAlignment(9));
            fine.SetAlignment(StringAlignmentCenter);
            EXPECT_EQ(failing.GetLastStatus(), InvalidParameter);
            EXPECT_EQ(fine.GetLastStatus(), Ok);
            EXPECT_EQ(fine.GetAlignment(), StringAlignmentCenter);
        }},
    {"a graphics object on no device context draws nothing and says so",
        [] {
            // The constructor's OutOfMemory is read first; the later drawing call then fails with
            // InvalidParameter. That failure belongs to the graphics object, so the pen passed to
            // it still reads Ok.
            TGPGraphics graphics(nullptr);
            TGPPen pen(kBlack);
            EXPECT_EQ(graphics.GetLastStatus(), OutOfMemory);
            EXPECT_EQ(graphics.DrawLine(&pen, 0, 0, 5, 5), InvalidParameter);
            EXPECT_EQ(pen.GetLastStatus(), Ok);
        }},
};

TEST(WrapperObjects, KeepTheirLastFailingStatus)
{
    for (const StatusRule& rule : kStatusRules) {
        SCOPED_TRACE(rule.name);
        rule.check();
    }
}

// One object of each kind a picture needs, made with new.
struct PaintObjects {
    // Owning pointers with no destructor behind them: each must go through Delete, and null means
    // already deleted.
    TGPGraphics* graphics;
    TGPHatchBrush* brush;
    TGPFontFamily* family;
    TGPStringFormat* format;
    TGPGraphicsPath* path;
    TGPMatrix* matrix;
    TGPPen* pen;
};

// The values index kObjectNames, so both lists must keep the same order; kObjectCount bounds the
// loops.
enum Object {
    kGraphics,
    kBrush,
    kFamily,
    kFormat,
    kPath,
    kMatrix,
    kPen,
    kObjectCount
};
const char* const kObjectNames[] = {"graphics", "brush", "family", "format", "path", "matrix", "pen"};

constexpr ARGB kInk = 0xFF206040;

// A small picture that uses every object: a rectangle, an ellipse beside it and a word under
// them in one path, slanted by the matrix, hatched, outlined and crossed by a dashed line.
PaintObjects MakePicture(HDC dc)
{
    PaintObjects o {new TGPGraphics(dc), new TGPHatchBrush(HatchStyle30Percent, 0xFFFFFFFF, kInk),
        new TGPFontFamily(u"Arial Black"), new TGPStringFormat(0, 0), new TGPGraphicsPath(FillModeAlternate),
        new TGPMatrix(), new TGPPen(kInk, 1.0f)};
    // Moves the drawing, so Draw's line from (0,-15) to (0,15) lands at x = 6, from y = 0 to 30.
    o.graphics->TranslateTransform(6, 15);
    o.format->SetAlignment(StringAlignmentCenter);
    o.path->AddRectangle(TGPRect(0, 0, 24, 16));
    o.path->AddEllipse(TGPRect(30, 0, 20, 16));
    o.path->AddString(u"Hi", -1, o.family, FontStyleRegular, 16.0f, TGPRect(0, 20, 50, 24), o.format);
    // Gives x' = x + 0.5y with y unchanged. The text rectangle's far corner (50,44) becomes
    // (72,44), then (78,59) after the translation, just inside the 80 by 60 canvas.
    o.matrix->SetElements(1.0f, 0.0f, 0.5f, 1.0f, 0.0f, 0.0f);
    // Rewrites the points already in the path, so it has to follow all the Add calls.
    o.path->Transform(o.matrix);
    return o;
}

template<class T>
void Release(T*& object)
{
    // Deleting null does nothing, and the caller's pointer is cleared through the reference, so a
    // second Delete of the same object is harmless.
    delete object;
    object = nullptr;
}

void Delete(PaintObjects& o, Object which)
{
    switch (which) {
    case kGraphics:
        return Release(o.graphics);
    case kBrush:
        return Release(o.brush);
    case kFamily:
        return Release(o.family);
    case kFormat:
        return Release(o.format);
    case kPath:
        return Release(o.path);
    case kMatrix:
        return Release(o.matrix);
    case kPen:
        return Release(o.pen);
    default:
        return;
    }
}

// Fills and outlines the path and draws a dashed line with whatever objects are left.
void Draw(PaintObjects& o)
{
    if (!o.graphics)
        return;
    if (o.brush && o.path) {
        EXPECT_EQ(o.graphics->FillPath(o.brush, o.path), Ok);
    }
    if (o.pen && o.path) {
        EXPECT_EQ(o.graphics->DrawPath(o.pen, o.path), Ok);
    }
    if (o.pen) {
        // Set only after DrawPath, so the outline stays solid and the line alone is dashed.
        EXPECT_EQ(o.pen->SetDashStyle(DashStyleDash), Ok);
        EXPECT_EQ(o.graphics->DrawLine(o.pen, 0, -15, 0, 15), Ok);
    }
}

TEST(WrapperObjects, AnyObjectCanBeDeletedFirst)
{
    TestCanvas reference(80, 60);
    PaintObjects all = MakePicture(reference.Dc());
    Draw(all);
    // Guards the comparisons below: two blank pictures would also be equal.
    ASSERT_GT(reference.Count(kInk), 100) << reference.Picture(kInk);
    for (int i = 0; i < kObjectCount; ++i)
        Delete(all, Object(i));

    for (int first = 0; first < kObjectCount; ++first) {
        SCOPED_TRACE(std::string("deleting the ") + kObjectNames[first] + " first");
        TestCanvas canvas(80, 60);
        PaintObjects o = MakePicture(canvas.Dc());
        // Deleted before drawing, so Draw runs with the remaining objects while this one is
        // already gone.
        Delete(o, Object(first));
        Draw(o);
        // Once the path is built, neither the family, the format nor the matrix is needed.
        if (first == kFamily || first == kFormat || first == kMatrix) {
            EXPECT_EQ(canvas.Picture(kInk), reference.Picture(kInk));
        }
        // Runs from the pen back to the graphics, the reverse of the reference's order; the object
        // deleted first is null by now and is passed over.
        for (int i = kObjectCount - 1; i >= 0; --i)
            Delete(o, Object(i));
        // Checked after the last delete, so it covers the destructors as well as the drawing.
        EXPECT_TRUE(canvas.SentinelsIntact());
    }
}

}  // namespace
