// From a key press on the first slider to the end of the panel's repaint that it causes, in the
// main window at its default size on the offscreen platform: the slider moves, its change
// handler sets the panel's factor, the panel asks for a repaint, and the next turn of the event
// loop paints it (and the slider) and puts the window together.

#include "bench_cases.h"
#include "main_window.h"
#include "paint_watch.h"

#include <MyPanel.h>
#include <qt_peer_access.h>

#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace shear::bench {

namespace {

QWidget& WidgetOf(const TControl& control)
{
    QWidget* widget = vcl::qt::WidgetOf(control);
    if (!widget)
        throw std::runtime_error("a control has no window");
    return *widget;
}

void BM_KeyToPaint(benchmark::State& state)
{
    try {
        MainWindow window;
        QWidget& slider = WidgetOf(*window.Form().TrackBar1);
        PaintWatch watch(WidgetOf(window.Panel()));
        window.Form().Show();
        if (!watch.WaitForPaintAfter(0))
            throw std::runtime_error("the main window was never painted");

        // Right and left in turn, so that every press moves the slider (and never to an end).
        bool right = true;
        // However many paints showing the window took, only those since are the presses'.
        const int paintsBeforePresses = watch.Paints();
        for (auto _ : state) {
            const Qt::Key key = right ? Qt::Key_Right : Qt::Key_Left;
            right = !right;
            const int seen = watch.Paints();
            const auto start = std::chrono::steady_clock::now();
            QTest::keyPress(&slider, key);
            const bool painted = watch.WaitForPaintAfter(seen);
            const auto end = std::chrono::steady_clock::now();
            if (!painted) {
                state.SkipWithError("a key press gave no repaint");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            QTest::keyRelease(&slider, key);
        }
        state.counters["panel_paints_per_press"]
            = benchmark::Counter(double(watch.Paints() - paintsBeforePresses), benchmark::Counter::kAvgIterations);
    } catch (const std::exception& problem) {
        state.SkipWithError(problem.what());
    }
}

}  // namespace

BENCHMARK(BM_KeyToPaint)->UseManualTime()->Apply(MedianOfRepetitions)->Unit(benchmark::kMicrosecond);

}  // namespace shear::bench
