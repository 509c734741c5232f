// shear_picture_digest: one line per case (panel size, display scale and slider positions) with
// a hash of the pixels the panel's paint leaves in its part of a window's image, with the test
// fonts. The part is handed over as a window's backing store hands it: a device context over rows
// that lie within wider ones, below and above others; a paint that writes outside it ends the
// run with an error.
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
#include <stdexcept>
#include <string>
#include <vector>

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

// A window's image with the panel's part in it, a few pixels in from each side; the pixels
// around the part hold a value no paint leaves, so that a write outside it shows.
class WindowImage {
public:
    static constexpr int kMargin = 3;
    static constexpr std::uint32_t kUntouched = 0x5A3C1E0Fu;

    WindowImage(int width, int height, double scale)
        : FWidth(DeviceExtent(width, scale)),
          FHeight(DeviceExtent(height, scale)),
          FRowPixels(FWidth + 2 * kMargin),
          FPixels(std::size_t(FRowPixels) * std::size_t(FHeight + 2 * kMargin), kUntouched),
          FDC(CreateBufferDC(&FPixels[std::size_t(kMargin) * FRowPixels + kMargin], FWidth, FHeight, FRowPixels * 4))
    {
        if (!FDC || !SetDCScale(FDC, scale))
            throw std::runtime_error("no device context over the window's image");
    }
    ~WindowImage() { DeleteDC(FDC); }
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;

    HDC Part() const { return FDC; }
    GdiPixelBuffer PartPixels() const
    {
        GdiPixelBuffer pixels {};
        GetDCPixelBuffer(FDC, &pixels);
        return pixels;
    }
    bool AroundThePartUntouched() const
    {
        for (int row = 0; row < FHeight + 2 * kMargin; ++row)
            for (int column = 0; column < FRowPixels; ++column) {
                const bool inPart
                    = row >= kMargin && row < kMargin + FHeight && column >= kMargin && column < kMargin + FWidth;
                if (!inPart && FPixels[std::size_t(row) * FRowPixels + column] != kUntouched)
                    return false;
            }
        return true;
    }

private:
    int FWidth, FHeight, FRowPixels;
    std::vector<std::uint32_t> FPixels;
    HDC FDC;
};

// FNV-1a over the rows' pixels, a pixel at a time (not the rest of the image's rows).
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
        WindowImage image(window.Panel().Width(), window.Panel().Height(), scale);
        for (int x : kPositions)
            for (int y : kPositions) {
                window.Form().TrackBar1->SetPosition(x);
                window.Form().TrackBar2->SetPosition(y);
                window.Panel().PaintWindow(image.Part());
                seen(caseName + " " + std::to_string(x) + " " + std::to_string(y), image.PartPixels());
            }
        if (!image.AroundThePartUntouched())
            throw std::runtime_error(caseName + ": the paint wrote outside the panel's part");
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
