// Start-up to the first painted panel, beside the same for an empty Qt window and for a plain Qt
// window with the main window's labels and sliders, each in a fresh process (a start-up happens
// once per process). The probes report how long they took from
// creating the application object to the end of the first paint; that is the time reported. The
// counter exec_to_paint_us adds what comes before: starting the process and loading its
// libraries.

#include "bench_cases.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

extern char** environ;

namespace shear::bench {

namespace {

struct ProbeRun {
    double firstPaintSeconds;  // as the probe measured it
    double execToPaintSeconds;  // from before starting it until it said so
};

// Runs the probe and reads the one line it writes after its first paint: the microseconds it
// took. Empty when it cannot be started or says nothing usable.
std::optional<ProbeRun> RunProbe(const char* path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(path), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    std::string line;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto said = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    double microseconds = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(line.c_str(), "%lf", &microseconds) != 1)
        return std::nullopt;
    return ProbeRun {microseconds * 1e-6, std::chrono::duration<double>(said - start).count()};
}

void TimeProbe(benchmark::State& state, const char* path)
{
    double execToPaint = 0;
    for (auto _ : state) {
        std::optional<ProbeRun> run = RunProbe(path);
        if (!run) {
            state.SkipWithError((std::string("the probe ") + path + " failed").c_str());
            return;
        }
        state.SetIterationTime(run->firstPaintSeconds);
        execToPaint += run->execToPaintSeconds;
    }
    state.counters["exec_to_paint_us"] = benchmark::Counter(execToPaint * 1e6, benchmark::Counter::kAvgIterations);
}

void BM_StartupToFirstPaint(benchmark::State& state) { TimeProbe(state, SHEAR_STARTUP_PROBE); }
void BM_EmptyQtWindowStartup(benchmark::State& state) { TimeProbe(state, EMPTY_WINDOW_PROBE); }
void BM_QtLabelWindowStartup(benchmark::State& state) { TimeProbe(state, LABEL_WINDOW_PROBE); }

// One start per repetition, so that the median is the median of single starts.
void EachStartAlone(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Iterations(1)->Repetitions(kStartupRepetitions)->ReportAggregatesOnly(true);
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_StartupToFirstPaint)->Apply(EachStartAlone);
BENCHMARK(BM_EmptyQtWindowStartup)->Apply(EachStartAlone);
BENCHMARK(BM_QtLabelWindowStartup)->Apply(EachStartAlone);

}  // namespace shear::bench
