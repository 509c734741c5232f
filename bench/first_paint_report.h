#pragma once

// What a start-up probe writes once its first paint is done.

#include <chrono>
#include <cstdio>

namespace shear::bench {

// Writes the microseconds since start on one line of stdout and flushes it at once, so that
// the reader's clock stops with it.
inline void ReportFirstPaint(std::chrono::steady_clock::time_point start)
{
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", std::chrono::duration<double, std::micro>(elapsed).count());
    std::fflush(stdout);
}

}  // namespace shear::bench
