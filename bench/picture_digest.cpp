// shear_picture_digest: one line per case (panel size, display scale and slider positions) with
// a hash of the pixels the panel's paint leaves in its off-screen buffer, with the test fonts.
//
//   shear_picture_digest               prints the lines
//   shear_picture_digest --check FILE  compares them with FILE, naming each case that differs
//   shear_picture_digest --write FILE  writes them into FILE, after a change of picture that is meant
//
// The test canvas_picture_digests checks every case against tests/fixtures/panel_picture_digests.txt,
// so that a change made for speed that moves a pixel fails, naming the case; the pictures that
// changed are left in $TEST_OUTPUT_DIR, named after their cases.

#include "main_window.h"

#include <MyPanel.h>
#include <keyed_lines.h>
#include <png_file.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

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

constexpr const char* kFileHeader
    = "# The shear panel's pictures, one line per case: the panel's size (@ the display scale), the\n"
      "# two sliders' positions, and an FNV-1a hash of the pixels its paint leaves with the test fonts\n"
      "# (\"Arial Black\" there). The test canvas_picture_digests checks every case against this file.\n"
      "# When a change of picture is meant, look at the pictures the test leaves in\n"
      "# build/<preset>/test-output/picture-digests (and picture-digests_portable), then write the\n"
      "# file again:\n"
      "#   build/release/bench/shear_picture_digest --write tests/fixtures/panel_picture_digests.txt\n";

// FNV-1a over the rows' pixels, a pixel at a time (not the padding between rows).
std::uint64_t Digest(const GdiPixelBuffer& pixels)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row
            = reinterpret_cast<const std::uint32_t*>(pixels.bits + std::size_t(y) * std::size_t(pixels.stride));
        for (int x = 0; x < pixels.width; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    return hash;
}

using Digests = test_support::KeyedLines;  // "344x251@1.5 -300 75" -> its hash in hex

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Paints every case in the main window's panel and hands each picture to seen(name, pixels).
template<class Seen>
void PaintEveryCase(Seen seen)
{
    shear::bench::MainWindow window;
    auto paintEach = [&](const std::string& caseName, double scale) {
        for (int x : kPositions)
            for (int y : kPositions) {
                window.Form().TrackBar1->SetPosition(x);
                window.Form().TrackBar2->SetPosition(y);
                seen(caseName + " " + std::to_string(x) + " " + std::to_string(y), window.Panel().PaintWindow(scale));
            }
    };
    for (const Size& size : kSizes) {
        window.SetPanelSize(size.width, size.height);
        paintEach(std::to_string(size.width) + "x" + std::to_string(size.height), 1.0);
    }
    window.SetPanelSize(kSizes[0].width, kSizes[0].height);
    for (double scale : kScales) {
        char caseName[32];
        std::snprintf(caseName, sizeof caseName, "%dx%d@%g", kSizes[0].width, kSizes[0].height, scale);
        paintEach(caseName, scale);
    }
}

// A changed picture, for a person to look at: as a PNG named after its case in
// $TEST_OUTPUT_DIR, when that is set.
void SaveChanged(const std::string& name, const GdiPixelBuffer& pixels)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (!directory || !*directory)
        return;
    std::string file = name;
    for (char& c : file)
        if (c == ' ')
            c = '_';
    test_support::WritePng(pixels, std::string(directory) + "/" + file + ".png");
}

}  // namespace

int main(int argc, char** argv)
{
    const char* check = argc == 3 && std::strcmp(argv[1], "--check") == 0 ? argv[2] : nullptr;
    const char* write = argc == 3 && std::strcmp(argv[1], "--write") == 0 ? argv[2] : nullptr;
    if (argc != 1 && !check && !write) {
        std::fprintf(stderr, "usage: shear_picture_digest [--check FILE | --write FILE]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", SHEAR_BENCH_FONTS, 0);
    Digests kept;
    if (check && !test_support::ReadKeyedLines(check, kept))
        return 1;
    Application->Initialize();
    if (!Application->Running())
        return 1;
    Digests painted;
    try {
        PaintEveryCase([&](const std::string& name, const GdiPixelBuffer& pixels) {
            const std::string hash = Hex(Digest(pixels));
            auto found = kept.find(name);
            if (check && (found == kept.end() || found->second != hash))
                SaveChanged(name, pixels);
            painted[name] = hash;
        });
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "shear_picture_digest: %s\n", problem.what());
        return 1;
    }
    Application->Finalize();

    if (check)
        return test_support::SameKeyedLines(kept, painted, check) ? 0 : 1;
    if (write)
        return test_support::WriteKeyedLines(write, kFileHeader, painted) ? 0 : 1;
    for (const auto& [name, hash] : painted)
        std::printf("%s: %s\n", name.c_str(), hash.c_str());
    return 0;
}
