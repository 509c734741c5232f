// The program as a user feels it, beside the same window written as a plain Qt program
// (plain_qt_window.cpp), each started afresh on a real X server and given a client size: from a
// key press to the new picture on the X server, the processor time a key press costs, the
// pictures a thumb drag shows each second, and the resident size. The two are measured by
// turns, each first in every other round, so that whatever else the machine does falls on both
// alike; each case reports the medians of both over all rounds and their ratios.
//
// A key press (XTest, Right or Left on the focused first slider) counts as shown at the first
// change the X server makes to the panel (XDamage) after which a grab of the panel's figure
// differs from the picture before. A drag holds the first slider's thumb and moves it a pixel
// a millisecond, to and fro; each batch of changes to the panel counts as a picture.
//
// Run it on an X server of its own, large enough for the largest window, under a window
// manager (bench/run_in_x_session.sh starts Xvfb and openbox):
//   bench/run_in_x_session.sh build/release/bench/shear_response_bench [options] [program [reference]]
// Options besides Google Benchmark's: --rounds=N (9). Given commands, it starts that program in
// place of shearview and that reference in place of the plain Qt window ("wine shearview.exe"
// starts the Windows program), so that two builds can be compared side by side.

#include "panel_watch.h"
#include "x_program.h"

#include <benchmark/benchmark.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using shear::bench::Clock;
using shear::bench::PanelWatch;
using shear::bench::ProcessorSeconds;
using shear::bench::XProgram;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::string TheProgram = SHEARVIEW_PROGRAM;
std::string TheReference = PLAIN_QT_PROGRAM;
int TheRounds = 9;
// The X server's process (XSERVER_PID, which run_in_x_session.sh sets), whose processor time a
// key press costs too; 0 when unknown.
pid_t TheServer = 0;

// Where the first slider's thumb is at position 0 in both windows: the middle of the slider
// that the layout puts at 98, 8 with a size of 251 x 26.
constexpr int kThumbX = 98 + 251 / 2, kThumbY = 8 + 26 / 2;
constexpr int kDragReach = 60;  // pixels each way from the middle
constexpr auto kDragTime = std::chrono::seconds(2);
constexpr auto kMotionInterval = std::chrono::milliseconds(1);
// Between presses the window is left alone until the server has been quiet this long.
constexpr auto kQuietBetweenPresses = std::chrono::milliseconds(15);
constexpr auto kPictureLimit = std::chrono::seconds(2);

struct Sitting {
    std::vector<double> keyMs;  // each press to its picture
    int unseen = 0;  // presses whose picture never came
    double processorMsPerPress = 0;
    // The X server's, when its process is known: the picture put on screen, and the grab that
    // tells it (the same for both programs).
    double serverProcessorMsPerPress = 0;
    double dragPicturesPerSecond = 0;
    double longestDragGapMs = 0;
    double residentMB = 0;
    const char* failure = nullptr;  // what went wrong, when the sitting measured nothing
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile99(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::size_t(std::ceil(0.99 * double(values.size()))) - 1];
}

void Press(Display* display, KeyCode key)
{
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

// Presses the key and times it to the panel's new picture; false when none came.
bool TimePress(Display* display, PanelWatch& watch, KeyCode key, std::vector<std::uint8_t>& picture, Sitting& sitting)
{
    watch.WaitForQuiet(kQuietBetweenPresses, kPictureLimit);
    const auto pressed = Clock::now();
    Press(display, key);
    const auto deadline = pressed + kPictureLimit;
    while (std::optional<Clock::time_point> change = watch.NextPanelChange(deadline)) {
        std::vector<std::uint8_t> now = watch.GrabFigure();
        if (now != picture) {
            picture = std::move(now);
            sitting.keyMs.push_back(Milliseconds(*change - pressed).count());
            return true;
        }
    }
    return false;
}

// Holds the thumb and moves it to and fro a pixel a millisecond; counts the pictures.
void Drag(Display* display, Window window, PanelWatch& watch, Sitting& sitting)
{
    int rootX = 0, rootY = 0;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), kThumbX, kThumbY, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    watch.WaitForQuiet(std::chrono::milliseconds(50), kPictureLimit);

    std::vector<Clock::time_point> pictures;
    const auto start = Clock::now();
    const auto end = start + kDragTime;
    int step = 0;
    for (auto next = start; next < end; next += kMotionInterval, ++step) {
        while (std::optional<Clock::time_point> change = watch.NextPanelChange(next))
            pictures.push_back(*change);
        // A triangle wave: out to the right, back past the middle to the left, and so on.
        const int phase = step % (4 * kDragReach);
        const int offset = phase < kDragReach ? phase
            : phase < 3 * kDragReach          ? 2 * kDragReach - phase
                                              : phase - 4 * kDragReach;
        XTestFakeMotionEvent(display, -1, rootX + offset, rootY, CurrentTime);
        XFlush(display);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);

    sitting.dragPicturesPerSecond = double(pictures.size()) / std::chrono::duration<double>(kDragTime).count();
    auto previous = start;
    for (auto picture : pictures) {
        sitting.longestDragGapMs = std::max(sitting.longestDragGapMs, Milliseconds(picture - previous).count());
        previous = picture;
    }
    sitting.longestDragGapMs = std::max(sitting.longestDragGapMs, Milliseconds(end - previous).count());
}

// One program at one client size: started, sized, pressed, dragged, ended. Says what failed when
// it measured nothing.
Sitting Measure(Display* display, const std::string& command, int width, int height, int presses)
{
    Sitting sitting;
    XProgram program(command);
    const Window window = program.WaitForWindow(display, std::chrono::seconds(10));
    if (window == None) {
        sitting.failure = "showed no window";
        return sitting;
    }
    PanelWatch watch(display, window);
    XResizeWindow(display, window, unsigned(width), unsigned(height));
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    for (auto deadline = Clock::now() + std::chrono::seconds(5);
         Clock::now() < deadline && (watch.ClientWidth() != width || watch.ClientHeight() != height);) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        watch.ReadGeometry();
    }
    if (!watch.Ready() || watch.ClientWidth() != width || watch.ClientHeight() != height) {
        sitting.failure = "did not take the size";
        return sitting;
    }
    if (!watch.WaitForQuiet(std::chrono::milliseconds(300), std::chrono::seconds(10))) {
        sitting.failure = "never stopped changing its window";
        return sitting;
    }

    const KeyCode right = XKeysymToKeycode(display, XK_Right), left = XKeysymToKeycode(display, XK_Left);
    std::vector<std::uint8_t> picture = watch.GrabFigure();
    const double processorBefore = ProcessorSeconds(program.Pid());
    const double serverBefore = TheServer ? ProcessorSeconds(TheServer) : 0;
    for (int press = 0; press < presses; ++press)
        sitting.unseen += !TimePress(display, watch, press < presses / 2 ? right : left, picture, sitting);
    sitting.processorMsPerPress = (ProcessorSeconds(program.Pid()) - processorBefore) * 1e3 / presses;
    if (TheServer)
        sitting.serverProcessorMsPerPress = (ProcessorSeconds(TheServer) - serverBefore) * 1e3 / presses;
    if (sitting.keyMs.empty()) {
        sitting.failure = "showed no new picture for any key press";
        return sitting;
    }

    Drag(display, window, watch, sitting);
    watch.WaitForQuiet(std::chrono::milliseconds(100), std::chrono::seconds(5));
    sitting.residentMB = program.ResidentMB();
    return sitting;
}

void BM_WholeProcessResponse(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1)), presses = int(state.range(2));
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        state.SkipWithError("no X server with XTest: run it through bench/run_in_x_session.sh");
        if (display)
            XCloseDisplay(display);
        return;
    }
    shear::bench::IgnoreXErrors();
    const std::string* programs[] = {&TheProgram, &TheReference};
    std::vector<Sitting> sittings[2];
    // A sitting that fails (on a busy machine a start can take longer than its limits) is made
    // again, twice at most; how often that happened is reported.
    constexpr int kAttempts = 3;
    int again = 0;
    for (auto _ : state) {
        for (int round = 0; round < TheRounds; ++round)
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2;
                Sitting sitting;
                for (int attempt = 0; attempt < kAttempts; ++attempt) {
                    sitting = Measure(display, *programs[which], width, height, presses);
                    if (!sitting.failure)
                        break;
                    std::fprintf(
                        stderr, "%s at %d x %d %s\n", programs[which]->c_str(), width, height, sitting.failure);
                    ++again;
                }
                if (sitting.failure) {
                    state.SkipWithError((*programs[which] + " " + sitting.failure).c_str());
                    XCloseDisplay(display);
                    return;
                }
                sittings[which].push_back(std::move(sitting));
            }
        state.SetIterationTime(1);
    }
    XCloseDisplay(display);

    struct Summary {
        double keyMs, keyP99Ms, processorMs, serverProcessorMs, picturesPerSecond, gapMs, residentMB;
        int unseen;
    } summary[2];
    for (int which = 0; which < 2; ++which) {
        std::vector<double> keys, processor, server, pictures, gaps, resident;
        int unseen = 0;
        for (const Sitting& sitting : sittings[which]) {
            keys.insert(keys.end(), sitting.keyMs.begin(), sitting.keyMs.end());
            processor.push_back(sitting.processorMsPerPress);
            server.push_back(sitting.serverProcessorMsPerPress);
            pictures.push_back(sitting.dragPicturesPerSecond);
            gaps.push_back(sitting.longestDragGapMs);
            resident.push_back(sitting.residentMB);
            unseen += sitting.unseen;
        }
        summary[which] = {Median(keys), Percentile99(keys), Median(processor), Median(server), Median(pictures),
            Median(gaps), Median(resident), unseen};
    }
    const Summary& ours = summary[0];
    const Summary& plain = summary[1];
    state.counters["key_ms"] = ours.keyMs;
    state.counters["key_p99_ms"] = ours.keyP99Ms;
    state.counters["cpu_ms"] = ours.processorMs;
    state.counters["server_cpu_ms"] = ours.serverProcessorMs;
    state.counters["drag_fps"] = ours.picturesPerSecond;
    state.counters["gap_ms"] = ours.gapMs;
    state.counters["MB"] = ours.residentMB;
    state.counters["plain_key_ms"] = plain.keyMs;
    state.counters["plain_key_p99_ms"] = plain.keyP99Ms;
    state.counters["plain_cpu_ms"] = plain.processorMs;
    state.counters["plain_server_cpu_ms"] = plain.serverProcessorMs;
    state.counters["plain_drag_fps"] = plain.picturesPerSecond;
    state.counters["plain_gap_ms"] = plain.gapMs;
    state.counters["plain_MB"] = plain.residentMB;
    state.counters["x_key"] = ours.keyMs / plain.keyMs;
    state.counters["x_key_p99"] = ours.keyP99Ms / plain.keyP99Ms;
    state.counters["x_cpu"] = ours.processorMs / plain.processorMs;
    state.counters["x_drag_fps"] = ours.picturesPerSecond / plain.picturesPerSecond;
    state.counters["x_gap"] = ours.gapMs / plain.gapMs;
    state.counters["x_MB"] = ours.residentMB / plain.residentMB;
    state.counters["unseen"] = ours.unseen + plain.unseen;
    state.counters["made_again"] = again;
}

}  // namespace

// Client sizes, and the key presses measured at each.
BENCHMARK(BM_WholeProcessResponse)
    ->Args({354, 326, 200})
    ->Args({3840, 2160, 200})
    ->Args({1920, 1080, 20})
    ->Args({7680, 4320, 20})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // What Google Benchmark does not take: the number of rounds and the programs to compare.
    std::vector<std::string> commands;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0 && std::atoi(argv[i] + 9) > 0) {
            TheRounds = std::atoi(argv[i] + 9);
        } else if (argv[i][0] != '-' && commands.size() < 2) {
            commands.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "usage: %s [benchmark options] [--rounds=N] [program [reference]]\n", argv[0]);
            return 2;
        }
    }
    if (const char* server = std::getenv("XSERVER_PID"))
        TheServer = pid_t(std::atoi(server));
    if (!commands.empty())
        TheProgram = commands[0];
    if (commands.size() > 1)
        TheReference = commands[1];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
