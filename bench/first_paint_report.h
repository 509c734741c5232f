#pragma once

// What a start-up probe does once its window is made: show it, wait for the watched widget's
// first paint, and write the microseconds since the probe started on one line of stdout.

#include "paint_watch.h"

#include <chrono>
#include <cstdio>

namespace shear::bench {

// show() makes the window appear. Returns the probe's exit status: 1 when no paint came.
template<class Show>
int ReportFirstPaint(std::chrono::steady_clock::time_point start, QWidget& watched, Show show)
{
    PaintWatch watch(watched);
    show();
    if (!watch.WaitForPaintAfter(0))
        return 1;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Flushed at once, so that the reader's clock stops with it.
    std::printf("%.1f\n", std::chrono::duration<double, std::micro>(elapsed).count());
    std::fflush(stdout);
    return 0;
}

}  // namespace shear::bench
