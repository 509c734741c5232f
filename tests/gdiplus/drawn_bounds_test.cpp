// Every drawing call tells its device context where it wrote: on a buffer filled with one
// colour, whatever a call leaves outside the rectangles the device context's paint record holds
// afterwards is still that colour, unless the device context gave its record up. Random calls
// of every kind the engine has (hatched fills under both rules, the one-pixel pen, the scaled
// hairline, wide pens of both units, dashes, lines, the word's outline) under random world
// transforms, on buffers of random sizes at the display scales the program meets.

#include "gdiplus_test.h"
#include "test_canvas.h"

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

using test_support::GdiplusTest;
using test_support::kWhite;
using test_support::TestCanvas;

namespace {

constexpr ARGB kInk = 0xFF004080;
constexpr ARGB kPaper = 0xFFC0C0C0;
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

bool InsideRecord(const GdiPaintRecord& record, int x, int y)
{
    for (int i = 0; i < record.count; ++i) {
        const RECT& r = record.drawn[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    }
    return false;
}

// The pixels outside the record that are not white, as "(x, y)" for a failure message.
std::string WrittenOutside(const TestCanvas& canvas, const GdiPaintRecord& record)
{
    std::ostringstream outside;
    int shown = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != kWhite && !InsideRecord(record, x, y) && shown++ < 8)
                outside << "(" << x << ", " << y << ") ";
    return outside.str();
}

class DrawnBounds : public GdiplusTest {
protected:
    std::mt19937 random {20270103};

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // One random call, described in *what. Returns its status.
    GpStatus DrawOne(GpGraphics* graphics, int width, int height, GpFontFamily* family, std::string* what)
    {
        std::ostringstream said;
        GpMatrix* world = nullptr;
        GdipCreateMatrix(&world);
        // Mostly near the buffer's own size; now and then a strong stretch, rotation or shear.
        const double stretch = Whole(0, 3) == 0 ? Uniform(0.05, 8) : Uniform(0.5, 1.5);
        const REAL m11 = REAL(stretch * Uniform(-1, 1)), m12 = REAL(Uniform(-3, 3)), m21 = REAL(Uniform(-3, 3)),
                   m22 = REAL(stretch * Uniform(-1, 1));
        const REAL dx = REAL(Uniform(-20, width + 20)), dy = REAL(Uniform(-20, height + 20));
        if (Whole(0, 2) == 0)
            GdipSetMatrixElements(world, 1, 0, 0, 1, dx, dy);
        else
            GdipSetMatrixElements(world, m11, m12, m21, m22, dx, dy);
        GdipSetWorldTransform(graphics, world);  // refused, and the identity kept, when singular
        GdipDeleteMatrix(world);

        GpPath* path = nullptr;
        GdipCreatePath(Whole(0, 1) ? FillModeAlternate : FillModeWinding, &path);
        const int figures = Whole(1, 3);
        for (int f = 0; f < figures; ++f) {
            const int x = Whole(-40, width), y = Whole(-40, height), w = Whole(-10, 80), h = Whole(-10, 60);
            switch (Whole(0, 2)) {
            case 0:
                GdipAddPathRectangleI(path, x, y, w, h);
                said << "rectangle " << x << "," << y << " " << w << "x" << h << "; ";
                break;
            case 1:
                GdipAddPathEllipseI(path, x, y, w, h);
                said << "ellipse " << x << "," << y << " " << w << "x" << h << "; ";
                break;
            default: {
                const GpRect layout {x, y, std::abs(w), std::abs(h)};
                GdipAddPathStringI(path, u"KAVRIN", -1, family, 0, REAL(Uniform(4, 40)), &layout, nullptr);
                said << "word in " << x << "," << y << "; ";
            }
            }
        }
        GpStatus status = Ok;
        const int kind = Whole(0, 3);
        if (kind == 0) {
            GpHatch* hatch = nullptr;
            GdipCreateHatchBrush(HatchStyle(Whole(0, 52)), kInk, kPaper, &hatch);
            status = GdipFillPath(graphics, reinterpret_cast<GpBrush*>(hatch), path);
            GdipDeleteBrush(reinterpret_cast<GpBrush*>(hatch));
            said << "filled";
        } else {
            constexpr REAL kWidths[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.5f, 3.0f, 7.0f};
            const REAL penWidth = kWidths[Whole(0, 6)];
            const GpUnit unit = Whole(0, 1) ? UnitWorld : UnitPixel;
            GpPen* pen = nullptr;
            GdipCreatePen1(kInk, penWidth, unit, &pen);
            GdipSetPenDashStyle(pen, DashStyle(Whole(0, 4)));
            if (kind == 1) {
                status = GdipDrawPath(graphics, pen, path);
                said << "outlined";
            } else {
                const REAL x1 = REAL(Uniform(-50, width + 50)), y1 = REAL(Uniform(-50, height + 50));
                const REAL x2 = REAL(Uniform(-50, width + 50)), y2 = REAL(Uniform(-50, height + 50));
                status = GdipDrawLine(graphics, pen, x1, y1, x2, y2);
                said << "line " << x1 << "," << y1 << " to " << x2 << "," << y2;
            }
            said << " with a pen of " << penWidth << (unit == UnitWorld ? " world units" : " pixels");
            GdipDeletePen(pen);
        }
        GdipDeletePath(path);
        *what = said.str();
        return status;
    }
};

TEST_F(DrawnBounds, NothingIsWrittenOutsideTheRecord)
{
    GpFontFamily* family = nullptr;
    ASSERT_EQ(GdipCreateFontFamilyFromName(u"Arial Black", nullptr, &family), Ok);
    int kept = 0, drawn = 0;
    constexpr int kCases = 20000;
    for (int i = 0; i < kCases; ++i) {
        const int width = Whole(1, 90), height = Whole(1, 70);
        const double scale = kScales[Whole(0, 3)];
        TestCanvas canvas(width, height);
        ASSERT_TRUE(SetDCScale(canvas.Dc(), scale));
        const RECT all {0, 0, width, height};
        FillSolidRect(canvas.Dc(), &all, RGB(255, 255, 255));
        GpGraphics* graphics = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(canvas.Dc(), &graphics), Ok);
        std::string what;
        const int calls = Whole(1, 3);
        for (int call = 0; call < calls; ++call)
            DrawOne(graphics, width, height, family, &what);
        GdipDeleteGraphics(graphics);

        GdiPaintRecord record {};
        ASSERT_TRUE(GetDCPaintRecord(canvas.Dc(), &record));
        ASSERT_TRUE(canvas.SentinelsIntact());
        drawn += canvas.Count(kWhite) != width * height;
        if (!record.known)
            continue;
        ++kept;
        EXPECT_EQ(WrittenOutside(canvas, record), "")
            << "case " << i << ", " << width << " x " << height << " at scale " << scale << ", last call: " << what;
    }
    GdipDeleteFontFamily(family);
    // The test means something only if most pictures drew, and most kept their record.
    EXPECT_GT(drawn, kCases / 3);
    EXPECT_GT(kept, kCases * 9 / 10);
}

}  // namespace
