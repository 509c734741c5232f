/*
 * Lends a device context the inner part of a larger pixel vector and reads the results straight
 * from that memory. The constructor fills the whole vector with the sentinel, then only the inner
 * pixels with the background, so a changed sentinel shows a write that went outside.
 */
#include "test_canvas.h"

#include <string>

namespace test_support {

TestCanvas::TestCanvas(int width, int height, std::uint32_t background)
    : width_(width),
      height_(height),
      rowPixels_(width + kPadding),
      pixels_(std::size_t(rowPixels_) * std::size_t(height + 2 * kPadding), kSentinel)
{
    // The stride is in bytes, four to a pixel, and covers the padding. The context keeps pointing
    // into pixels_, so the vector must not be resized while it lives.
    dc_ = CreateBufferDC(pixels_.data() + Index(0, 0), width, height, rowPixels_ * 4);
    Fill(background);
}

TestCanvas::~TestCanvas() { DeleteDC(dc_); }

// Skips the sentinel rows above: with a width of 10 a row takes 13 pixels and (0, 0) is element
// 39. Row -3 is the first row of the vector. There is no check of the range.
std::size_t TestCanvas::Index(int x, int y) const { return std::size_t(y + kPadding) * rowPixels_ + x; }

GdiPixelBuffer TestCanvas::Buffer() const
{
    GdiPixelBuffer buffer {};
    GetDCPixelBuffer(dc_, &buffer);
    return buffer;
}

std::uint32_t TestCanvas::At(int x, int y) const { return pixels_[Index(x, y)]; }

void TestCanvas::Fill(std::uint32_t color)
{
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            pixels_[Index(x, y)] = color;
}

int TestCanvas::Count(std::uint32_t color) const
{
    int count = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            count += At(x, y) == color;
    return count;
}

bool TestCanvas::SentinelsIntact() const
{
    // A write left of column 0 lands in the padding that ends the row above, so the left side
    // needs no padding of its own.
    for (int row = -kPadding; row < height_ + kPadding; ++row) {
        for (int x = 0; x < rowPixels_; ++x) {
            bool inside = row >= 0 && row < height_ && x < width_;
            if (!inside && pixels_[Index(x, row)] != kSentinel)
                return false;
        }
    }
    return true;
}

std::string TestCanvas::Picture(std::uint32_t color) const
{
    std::string picture;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            picture += At(x, y) == color ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

}  // namespace test_support
