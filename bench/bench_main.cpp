// shear_bench: how long the program's paint, a key press and the start-up take. The benchmarks
// run in one process with the widget layer's application object started, on Qt's offscreen
// platform, with the fonts of the test configuration in which "Arial Black" exists (unless
// QT_QPA_PLATFORM or FONTCONFIG_FILE say otherwise).

#include "bench_cases.h"

#include <application.h>
#include <gdiplus_objects.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace shear::bench {

namespace {

constexpr int kRepetitions = 9;
bool gWordDrawn = false;

bool FindWordFamily()
{
    TGPFontFamily family(u"Arial Black");
    return family.GetLastStatus() == Ok;
}

void SayLoudlyWithoutWord()
{
    std::fprintf(stderr,
        "\n"
        "******************************************************************************\n"
        "*  WARNING: the font family \"Arial Black\" is not installed.                  *\n"
        "*  The panel is painted WITHOUT ITS WORD: the paint figures are too low.      *\n"
        "*  Point FONTCONFIG_FILE at build/<preset>/test-fonts/with-arial-black/...    *\n"
        "******************************************************************************\n"
        "\n");
}

}  // namespace

void MedianOfRepetitions(benchmark::internal::Benchmark* b)
{
    b->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

bool WordDrawn() { return gWordDrawn; }

}  // namespace shear::bench

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", SHEAR_BENCH_FONTS, 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Application->Initialize();
    if (!Application->Running())
        return 1;
    shear::bench::gWordDrawn = shear::bench::FindWordFamily();
    benchmark::AddCustomContext("fonts", std::getenv("FONTCONFIG_FILE"));
    benchmark::AddCustomContext("word", shear::bench::gWordDrawn ? "drawn (\"Arial Black\" found)" : "MISSING");
    // The drawing engine's processor-specific paths, on unless this asks for the portable ones.
    const char* portable = std::getenv("SHEARVIEW_ENGINE_PORTABLE");
    benchmark::AddCustomContext("SHEARVIEW_ENGINE_PORTABLE", portable ? portable : "(not set)");
    if (!shear::bench::gWordDrawn)
        shear::bench::SayLoudlyWithoutWord();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Finalize();
    if (!shear::bench::gWordDrawn)
        shear::bench::SayLoudlyWithoutWord();
    return 0;
}
