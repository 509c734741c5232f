// The panel's whole paint into its off-screen buffer, through the widget layer's fixed paint
// routine (no copy to a screen), beside the floor: one solid fill of a buffer of the same size;
// and the paint of the window's panel for screens of display scale 1, 1.5 and 2, where the
// buffer has the scale's square times the pixels.

#include "bench_cases.h"
#include "main_window.h"

#include <MyPanel.h>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace shear::bench {

namespace {

// The shears a case number stands for, as slider positions (factor = position / 100).
struct Shear {
    int xPosition;
    int yPosition;
};
constexpr Shear kShears[] = {{0, 0}, {75, 0}, {300, 300}};

void BM_PanelPaint(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const Shear shear = kShears[state.range(2)];
    try {
        MainWindow window;
        window.SetPanelSize(width, height);
        // Through the sliders, as the user sets the factors.
        window.Form().TrackBar1->SetPosition(shear.xPosition);
        window.Form().TrackBar2->SetPosition(shear.yPosition);
        // The first paint makes the buffer; the ones timed reuse it, as a running program does.
        window.PaintPanel();
        for (auto _ : state) {
            GdiPixelBuffer pixels = window.PaintPanel();
            benchmark::DoNotOptimize(pixels.bits);
            benchmark::ClobberMemory();
        }
        state.SetLabel(WordDrawn() ? "" : "WITHOUT THE WORD: \"Arial Black\" is missing");
    } catch (const std::exception& problem) {
        state.SkipWithError(problem.what());
    }
}

// The main window's panel (344 x 251) with the (0.75, 0) shear, at the display scale
// range(0) / 100.
void BM_PanelPaintAtScale(benchmark::State& state)
{
    const double scale = double(state.range(0)) / 100.0;
    try {
        MainWindow window;
        window.Form().TrackBar1->SetPosition(kShears[1].xPosition);
        window.PaintPanel(scale);
        for (auto _ : state) {
            GdiPixelBuffer pixels = window.PaintPanel(scale);
            benchmark::DoNotOptimize(pixels.bits);
            benchmark::ClobberMemory();
        }
        state.SetLabel(WordDrawn() ? "" : "WITHOUT THE WORD: \"Arial Black\" is missing");
    } catch (const std::exception& problem) {
        state.SkipWithError(problem.what());
    }
}

void BM_Fill(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    HDC dc = CreateMemoryDC(width, height);
    if (!dc) {
        state.SkipWithError("no buffer of that size");
        return;
    }
    const RECT all {0, 0, width, height};
    for (auto _ : state) {
        FillSolidRect(dc, &all, RGB(255, 255, 255));
        benchmark::ClobberMemory();
    }
    DeleteMemoryDC(dc);
}

void PanelPaintCases(benchmark::internal::Benchmark* b)
{
    for (const PanelSize& size : kPanelSizes)
        for (int shear = 0; shear < int(std::size(kShears)); ++shear)
            b->Args({size.width, size.height, shear});
}

void FillCases(benchmark::internal::Benchmark* b)
{
    for (const PanelSize& size : kPanelSizes)
        b->Args({size.width, size.height});
}

}  // namespace

BENCHMARK(BM_PanelPaint)->Apply(PanelPaintCases)->Apply(MedianOfRepetitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelPaintAtScale)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Apply(MedianOfRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill)->Apply(FillCases)->Apply(MedianOfRepetitions)->Unit(benchmark::kMicrosecond);

}  // namespace shear::bench
