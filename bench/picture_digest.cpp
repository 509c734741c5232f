// shear_picture_digest: one line per case (panel size and slider positions) with a hash of the
// pixels the panel's paint leaves in its off-screen buffer. Changes made for speed must leave
// every line as it was: run it before and after and compare the two outputs.

#include "main_window.h"

#include <MyPanel.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

struct Size {
    int width;
    int height;
};
// Odd and even sizes, a panel smaller than the figure, one pixel, and the benchmark's sizes.
constexpr Size kSizes[] = {{344, 251}, {345, 250}, {60, 41}, {1, 1}, {1920, 1080}, {3840, 2160}};
// Slider positions: both ends, steps of one, and values in between.
constexpr int kPositions[] = {-300, -151, -75, -1, 0, 1, 37, 75, 100, 299, 300};
// Display scales above 1, at the window's own panel size: the hatch's cells and the outline are
// drawn at the display's resolution there.
constexpr double kScales[] = {1.25, 1.5, 2.0};

// FNV-1a over the rows' pixels (not the padding between rows).
std::uint64_t Digest(const GdiPixelBuffer& pixels)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.bits + std::size_t(y) * std::size_t(pixels.stride);
        for (int i = 0; i < pixels.width * 4; ++i)
            hash = (hash ^ row[i]) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    if (!Application->Running())
        return 1;
    try {
        shear::bench::MainWindow window;
        auto printEach = [&window](const char* caseName, double scale) {
            for (int x : kPositions)
                for (int y : kPositions) {
                    window.Form().TrackBar1->SetPosition(x);
                    window.Form().TrackBar2->SetPosition(y);
                    GdiPixelBuffer pixels = window.Panel().PaintWindow(scale);
                    std::printf("%s %d %d %016llx\n", caseName, x, y, static_cast<unsigned long long>(Digest(pixels)));
                }
        };
        char caseName[32];
        for (const Size& size : kSizes) {
            window.SetPanelSize(size.width, size.height);
            std::snprintf(caseName, sizeof caseName, "%dx%d", size.width, size.height);
            printEach(caseName, 1.0);
        }
        window.SetPanelSize(kSizes[0].width, kSizes[0].height);
        for (double scale : kScales) {
            std::snprintf(caseName, sizeof caseName, "%dx%d@%g", kSizes[0].width, kSizes[0].height, scale);
            printEach(caseName, scale);
        }
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "shear_picture_digest: %s\n", problem.what());
        return 1;
    }
    Application->Finalize();
    return 0;
}
