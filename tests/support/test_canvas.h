#pragma once

// A small pixel buffer for probing what the drawing layer paints: a device context over the
// inner width x height pixels, with sentinel pixels on every side (rows above and below, and
// padding at the end of each row) that any write outside the buffer would change.

#include <gdi.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kBlack = 0xFF000000;

class TestCanvas {
public:
    TestCanvas(int width, int height, std::uint32_t background = kWhite);
    ~TestCanvas();
    TestCanvas(const TestCanvas&) = delete;
    TestCanvas& operator=(const TestCanvas&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    GdiPixelBuffer Buffer() const;

    std::uint32_t At(int x, int y) const;
    void Fill(std::uint32_t color);
    // How many pixels of the buffer hold color.
    int Count(std::uint32_t color) const;
    bool SentinelsIntact() const;
    // Rows of '#' (color) and '.' (anything else), for failure messages.
    std::string Picture(std::uint32_t color) const;

private:
    static constexpr int kPadding = 3;  // sentinel pixels after each row, and sentinel rows
    static constexpr std::uint32_t kSentinel = 0xDEADBEEF;

    std::size_t Index(int x, int y) const;

    int width_;
    int height_;
    int rowPixels_;
    std::vector<std::uint32_t> pixels_;
    HDC dc_;
};

}  // namespace test_support
