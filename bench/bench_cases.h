#pragma once

// What the benchmarks share: the panel sizes they paint at, how each case is repeated, and
// whether the word can be drawn.

#include <benchmark/benchmark.h>

namespace shear::bench {

struct PanelSize {
    int width;
    int height;
};
// The panel in the window at its default size, full HD and 4K.
inline constexpr PanelSize kPanelSizes[] = {{344, 251}, {1920, 1080}, {3840, 2160}};

// Start-ups measured for each of the start-up cases, one process each.
inline constexpr int kStartupRepetitions = 21;

// Each case is measured several times and reported by its median (and mean and spread), which
// one slow run on a shared machine does not move.
void MedianOfRepetitions(benchmark::internal::Benchmark* b);

// Whether the family "Arial Black" is installed, so that the panel draws its word. Found out
// once, at start-up.
bool WordDrawn();

}  // namespace shear::bench
