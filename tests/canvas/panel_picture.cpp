/*
 * Paints one styled TMyPanel into an off-screen buffer and answers questions about the resulting
 * pixels. The constructor does all the painting, so the readers keep describing the shear it was
 * given, even if the panel is changed afterwards. Count reads through At, which shifts centred
 * coordinates and passes them to AtPixel, where the bounds are checked; HatchMismatches calls
 * AtPixel directly because it walks device pixels.
 */
#include "panel_picture.h"

#include <hatch_cells.h>
#include <widget_test_support.h>

#include <gdiplus_flat.h>

#include <cmath>
#include <sstream>

namespace shear::test {

PanelPicture::PanelPicture(int width, int height, float xAddValue, float yAddValue, double scale)
    : FForm(vcl::test::ShowForm(width + 20, height + 20)),
      FWidth(width),
      FHeight(height),
      FScale(scale)
{
    FPanel = new TMyPanel(FForm.get());
    FPanel->SetParent(FForm.get());
    FPanel->SetBounds(10, 10, width, height);
    FPanel->SetDoubleBuffered(true);
    FPanel->SetControlStyle(FPanel->ControlStyle() << csOpaque);
    FPanel->SetBevelOuter(bvNone);
    FPanel->SetColor(clWhite);
    FPanel->SetParentBackground(false);
    FPanel->SetXAddValue(xAddValue);
    FPanel->SetYAddValue(yAddValue);
    vcl::test::Settle();
    // If the buffer cannot be made, FPixels stays zeroed and AtPixel returns 0 for every pixel.
    if (FBuffer.Resize(width, height, scale)) {
        FPanel->PaintWindow(FBuffer.Handle());
        FPixels = FBuffer.Pixels();
    }
}

PanelPicture::~PanelPicture() = default;

std::uint32_t PanelPicture::AtPixel(int column, int row) const
{
    if (!FPixels.bits || column < 0 || row < 0 || column >= FPixels.width || row >= FPixels.height)
        return 0;
    // The stride counts bytes, so the row is found before the cast and the column after it.
    return reinterpret_cast<const std::uint32_t*>(FPixels.bits + row * FPixels.stride)[column];
}

// The halves are whole numbers: a buffer 344 x 251 has its origin at (172, 125), so At(-172, 0) is
// in the first column.
std::uint32_t PanelPicture::At(int x, int y) const { return AtPixel(FPixels.width / 2 + x, FPixels.height / 2 + y); }

int PanelPicture::Count(int x0, int y0, int x1, int y1, std::uint32_t color) const
{
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            count += At(x, y) == color;
    return count;
}

std::string PanelPicture::HatchMismatches(int x0, int y0, int x1, int y1) const
{
    const test_support::HatchCell& cell = test_support::RecordedHatchCells()[HatchStyle30Percent];
    const int left = FWidth / 2 + x0, right = FWidth / 2 + x1, top = FHeight / 2 + y0, bottom = FHeight / 2 + y1;
    // A device pixel belongs to the logical pixel that holds its centre: at scale 1.5, device
    // pixel 2 gives 2.5 / 1.5 = 1.67, so 1.
    auto logical = [this](int device) { return int(std::floor((device + 0.5) / FScale)); };
    std::ostringstream mismatches;
    for (int row = int(std::floor(top * FScale)); row < int(std::ceil((bottom + 1) * FScale)); ++row)
        for (int column = int(std::floor(left * FScale)); column < int(std::ceil((right + 1) * FScale)); ++column) {
            const int x = logical(column), y = logical(row);
            // The loops round outwards, so pixels whose centres lie outside the box are dropped
            // here.
            if (x < left || x > right || y < top || y > bottom)
                continue;
            const std::uint32_t expected = cell.MarkAt(x, y) == '#' ? kWhite : kFigure;
            if (AtPixel(column, row) != expected)
                mismatches << "device (" << column << ", " << row << ") is " << std::hex << AtPixel(column, row)
                           << std::dec << "; ";
        }
    return mismatches.str();
}

void PanelPicture::Save(const char* name) const { vcl::test::SaveForInspection(FPixels, name); }

}  // namespace shear::test
