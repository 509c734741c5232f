// Where a small paint's time goes: the panel's picture at the window's size (344 x 251) with the
// (0.75, 0) shear, one case per step of the paint, each step repeated alone on a buffer of that
// size with what the steps before it made kept outside the timed loop. The cases add up to
// about BM_PanelPaint/344/251/1 (the background is BM_Fill/344/251). As in a paint, the fill
// flattens the path and the outline draws from that flattening: the fill case takes two copies
// of the path by turns, the outline case one.

#include "bench_cases.h"

#include <MyPanelFigure.h>
#include <gdiplus_objects.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace shear::bench {

namespace {

constexpr int kWidth = 344;
constexpr int kHeight = 251;
constexpr REAL kXShear = 0.75f;
constexpr ARGB kFigure = 0xFF004080;

// The objects of one paint, made as the panel makes them, on a buffer of the panel's size.
class Picture {
public:
    Picture() : FDc(CreateMemoryDC(kWidth, kHeight)) { }
    ~Picture()
    {
        Release();
        DeleteMemoryDC(FDc);
    }

    void MakeObjects()
    {
        graphics = std::make_unique<TGPGraphics>(FDc);
        graphics->TranslateTransform(REAL(kWidth / 2), REAL(kHeight / 2));
        pen = std::make_unique<TGPPen>(kFigure, 1.0f);
        brush = std::make_unique<TGPHatchBrush>(HatchStyle30Percent, 0xFFFFFFFF, kFigure);
        family = std::make_unique<TGPFontFamily>(kWordFontFamily);
        format = std::make_unique<TGPStringFormat>(0, 0);
        format->SetAlignment(StringAlignmentCenter);
        format->SetLineAlignment(StringAlignmentCenter);
        path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
        matrix = std::make_unique<TGPMatrix>();
        matrix->SetElements(1.0f, 0.0f, kXShear, 1.0f, 0.0f, 0.0f);
    }

    void Release()
    {
        graphics.reset();
        brush.reset();
        family.reset();
        format.reset();
        path.reset();
        matrix.reset();
        pen.reset();
    }

    void AddFigures() { path->AddRectangle(kRect), path->AddEllipse(kRect); }
    void AddWord() { path->AddString(kWord, -1, family.get(), FontStyleRegular, 25.0f, kRect, format.get()); }

    void DrawAxes()
    {
        pen->SetColor(0xFF000000);
        pen->SetDashStyle(DashStyleDash);
        graphics->DrawLine(pen.get(), 0, -kHeight / 2, 0, kHeight / 2);
        graphics->DrawLine(pen.get(), -kWidth / 2, 0, kWidth / 2, 0);
    }

    std::unique_ptr<TGPGraphics> graphics;
    std::unique_ptr<TGPPen> pen;
    std::unique_ptr<TGPHatchBrush> brush;
    std::unique_ptr<TGPFontFamily> family;
    std::unique_ptr<TGPStringFormat> format;
    std::unique_ptr<TGPGraphicsPath> path;
    std::unique_ptr<TGPMatrix> matrix;

private:
    static constexpr TGPRect kRect {0, 0, kFigureWidth, kFigureHeight};
    HDC FDc;
};

enum Step {
    kObjects,  // the seven objects made and released, the format aligned, the world moved
    kFigures,  // a new path with the rectangle and the ellipse
    kWord,  // the word's outlines added to a new path
    kShear,  // the whole path sheared (and back, every other time)
    kFill,
    kOutline,
    kAxes,
};

void BM_PaintStep(benchmark::State& state)
{
    Picture picture;
    picture.MakeObjects();
    picture.AddFigures();
    picture.AddWord();
    picture.path->Transform(picture.matrix.get());
    std::unique_ptr<TGPGraphicsPath> copy = std::move(picture.path);
    picture.path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    picture.AddFigures();
    picture.AddWord();
    picture.path->Transform(picture.matrix.get());
    TGPMatrix unshear;
    unshear.SetElements(1.0f, 0.0f, -kXShear, 1.0f, 0.0f, 0.0f);
    bool sheared = true;
    for (auto _ : state) {
        switch (Step(state.range(0))) {
        case kObjects:
            picture.Release();
            picture.MakeObjects();
            break;
        case kFigures:
            picture.path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
            picture.AddFigures();
            break;
        case kWord:
            picture.path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
            picture.AddWord();
            break;
        case kShear:
            picture.path->Transform(sheared ? &unshear : picture.matrix.get());
            sheared = !sheared;
            break;
        case kFill:
            std::swap(copy, picture.path);
            picture.graphics->FillPath(picture.brush.get(), picture.path.get());
            break;
        case kOutline:
            picture.graphics->DrawPath(picture.pen.get(), picture.path.get());
            break;
        case kAxes:
            picture.DrawAxes();
            break;
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(WordDrawn() ? "" : "WITHOUT THE WORD: \"Arial Black\" is missing");
}

}  // namespace

BENCHMARK(BM_PaintStep)->DenseRange(kObjects, kAxes)->Apply(MedianOfRepetitions)->Unit(benchmark::kMicrosecond);

}  // namespace shear::bench
