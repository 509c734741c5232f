// Start-up as a user sees it: from starting the process to its first painted frame on the X
// server, and the process's resident size at that moment, for the program and for the same window
// written as a plain Qt program (plain_qt_window.cpp). The two are started alternately, so that
// whatever else the machine does falls on both alike; the medians of each and their ratios are
// reported in one run.
//
// The frame counts as painted when the X server shows the panel's white inside the window.
// Run it on an X server of its own with a black root window (-br), so that a window not yet
// painted shows black there:
//   xvfb-run -a -s "-screen 0 1280x1024x24 -br -nolisten tcp" shear_startup_bench [program [reference]]
// Given paths, it starts that program in place of shearview and that reference in place of the
// plain Qt window: two builds of the program can so be compared side by side.

#include "x_program.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Where both windows have their panel's white: 2 pixels inside the panel's top-left corner, in
// the window's client coordinates.
constexpr int kPanelProbeX = 5 + 2;
constexpr int kPanelProbeY = 70 + 2;
constexpr unsigned long kWhite = 0xFFFFFF;
constexpr auto kPollInterval = std::chrono::microseconds(250);
constexpr auto kTimeLimit = std::chrono::seconds(10);

// The two programs started alternately: the one measured, and the one it is compared with.
const char* TheProgram = SHEARVIEW_PROGRAM;
const char* TheReference = PLAIN_QT_PROGRAM;

struct StartUp {
    double seconds;  // from before the process was started to its first painted frame
    double residentMB;  // VmRSS at that moment
};

std::optional<unsigned long> PixelAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

// Starts the program, waits for its window to be mapped and then for the panel's white to show
// in it, and ends the program again. Empty when it fails or takes longer than the time limit.
std::optional<StartUp> StartOnce(Display* display, const char* path)
{
    const Window root = DefaultRootWindow(display);
    XSync(display, True);  // events of earlier runs are of no interest
    const auto start = Clock::now();
    shear::bench::XProgram program(path);
    Window window = None;
    while (Clock::now() - start < kTimeLimit && program.Running()) {
        while (window == None && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root
                && shear::bench::WindowPid(display, event.xmap.window) == program.Pid())
                window = event.xmap.window;
        }
        if (window != None) {
            std::optional<unsigned long> pixel = PixelAt(display, window, kPanelProbeX, kPanelProbeY);
            if (pixel == kWhite) {
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                return StartUp {seconds, program.ResidentMB()};
            }
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;  // ended before it showed anything, or took too long
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_WholeProcessStartup(benchmark::State& state)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X server: run it under xvfb-run (see the top of whole_startup_bench.cpp)");
        return;
    }
    shear::bench::IgnoreXErrors();
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const char* programs[] = {TheProgram, TheReference};
    std::vector<double> seconds[2], resident[2];
    const int pairs = int(state.range(0));
    for (auto _ : state) {
        for (int pair = 0; pair < pairs; ++pair) {
            // Each goes first in every other pair.
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (pair + turn) % 2;
                std::optional<StartUp> run = StartOnce(display, programs[which]);
                if (!run) {
                    state.SkipWithError((std::string(programs[which]) + " showed no painted window").c_str());
                    XCloseDisplay(display);
                    return;
                }
                seconds[which].push_back(run->seconds);
                resident[which].push_back(run->residentMB);
            }
        }
        state.SetIterationTime(Median(seconds[0]));
    }
    XCloseDisplay(display);

    const double programMs = Median(seconds[0]) * 1e3, plainMs = Median(seconds[1]) * 1e3;
    const double programMB = Median(resident[0]), plainMB = Median(resident[1]);
    state.counters["program_ms"] = programMs;
    state.counters["plain_qt_ms"] = plainMs;
    state.counters["time_ratio"] = programMs / plainMs;
    state.counters["program_MB"] = programMB;
    state.counters["plain_qt_MB"] = plainMB;
    state.counters["memory_ratio"] = programMB / plainMB;
}

}  // namespace

// One iteration of this many pairs of starts; the time shown is the program's median.
BENCHMARK(BM_WholeProcessStartup)->Arg(41)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // What Google Benchmark does not take are the programs to compare.
    if (argc > 1)
        TheProgram = argv[1];
    if (argc > 2)
        TheReference = argv[2];
    if (argc > 3 || (argc > 1 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: %s [benchmark options] [program [reference]]\n", argv[0]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
