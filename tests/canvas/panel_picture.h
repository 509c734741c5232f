#pragma once

// A shear panel placed and styled as the main window places it, painted through the widget
// layer's paint routine into an off-screen buffer (for a screen of the given display scale),
// and read back pixel by pixel in the panel's centred coordinates (origin at the centre, x
// right, y down) or by buffer pixel.

#include <MyPanel.h>

#include "paint_buffer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace shear::test {

inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kFigure = 0xFF004080;
inline constexpr std::uint32_t kBlack = 0xFF000000;

class PanelPicture {
public:
    PanelPicture(int width, int height, float xAddValue, float yAddValue, double scale = 1.0);
    ~PanelPicture();

    // The pixel at (x, y) from the panel's centre; 0 outside the buffer.
    std::uint32_t At(int x, int y) const;
    // The pixel at (column, row) of the buffer; 0 outside it.
    std::uint32_t AtPixel(int column, int row) const;
    int Width() const { return FPixels.width; }
    int Height() const { return FPixels.height; }
    // How many pixels of the box [x0, x1] x [y0, y1] (centred coordinates) have the colour.
    int Count(int x0, int y0, int x1, int y1, std::uint32_t color) const;
    // The pixels of the box [x0, x1] x [y0, y1] (centred logical coordinates) that differ from
    // the figure's hatch: the 30 % cell recorded from Windows, white on the figure's colour,
    // repeated from the buffer's pixel (0, 0), each of its pixels covering one logical pixel (at
    // a display scale, the device pixels whose centres lie in it). Empty when all agree.
    std::string HatchMismatches(int x0, int y0, int x1, int y1) const;
    // Writes the picture as name.png into $TEST_OUTPUT_DIR, for a person to look at.
    void Save(const char* name) const;

    TMyPanel& Panel() { return *FPanel; }

private:
    std::unique_ptr<TForm> FForm;
    TMyPanel* FPanel = nullptr;
    vcl::PaintBuffer FBuffer;
    GdiPixelBuffer FPixels {};
    int FWidth, FHeight;  // logical
    double FScale;
};

}  // namespace shear::test
