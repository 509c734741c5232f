/*
 * Checks device contexts over memory buffers: which sizes and strides creation accepts, how a
 * memory context's buffer starts out, what null arguments return, and which pixels a solid fill
 * writes. Tables drive the creation and small-fill tests. The fill tests own their pixels in a
 * vector, set them to a sentinel, fill through the context and then read the vector directly, so a
 * stray write shows as a changed sentinel.
 */
#include <gdi.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Differs from the fill colour in all four bytes, so a pixel written only in part equals neither
// value.
constexpr std::uint32_t kSentinel = 0xDEADBEEF;
// RGB(255, 0, 0) holds red in its lowest byte, while a buffer pixel holds alpha, red, green and
// blue from the top byte down, so the fill must reorder them and set alpha.
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;

struct CreateCase {
    const char* name;
    bool withBits;
    std::int32_t width, height, stride;
    bool accepted;
};

// Strides are in bytes: a row of 4 pixels needs 16, so 24 leaves padding and 12 is too short,
// while 17 is long enough but splits a pixel. The last case's stride fits its row, so only the
// side is out of range.
constexpr CreateCase kCreateCases[] = {
    {"ordinary buffer", true, 4, 3, 16, true},
    {"padded stride", true, 4, 3, 24, true},
    {"empty size without bits", false, 0, 0, 0, true},
    {"null bits with a size", false, 4, 3, 16, false},
    {"negative width", true, -1, 3, 16, false},
    {"negative height", true, 4, -1, 16, false},
    {"negative stride", true, 4, 3, -16, false},
    {"stride shorter than a row", true, 4, 3, 12, false},
    {"stride not a multiple of 4", true, 4, 3, 17, false},
    {"side beyond the limit", true, kMaxDCSide + 1, 1, (kMaxDCSide + 1) * 4, false},
};

TEST(DeviceContext, CreateBufferDCChecksItsArguments)
{
    // Enough for the padded case: two full rows of 24 bytes and the last row's 16 bytes of pixels
    // make 64.
    std::vector<std::uint8_t> memory(64);
    for (const auto& c : kCreateCases) {
        SCOPED_TRACE(c.name);
        HDC dc = CreateBufferDC(c.withBits ? memory.data() : nullptr, c.width, c.height, c.stride);
        EXPECT_EQ(dc != nullptr, c.accepted);
        if (dc) {
            GdiPixelBuffer buffer {};
            ASSERT_TRUE(GetDCPixelBuffer(dc, &buffer));
            EXPECT_EQ(buffer.width, c.width);
            EXPECT_EQ(buffer.height, c.height);
            EXPECT_EQ(buffer.stride, c.stride);
            EXPECT_TRUE(DeleteDC(dc));
        }
    }
}

TEST(DeviceContext, MemoryDCOwnsAClearedBuffer)
{
    HDC dc = CreateMemoryDC(5, 2);
    ASSERT_NE(dc, nullptr);
    GdiPixelBuffer buffer {};
    ASSERT_TRUE(GetDCPixelBuffer(dc, &buffer));
    EXPECT_EQ(buffer.stride, 20);
    // With a stride of 20 = 5 * 4 the rows have no gap, so one run of 40 bytes covers both.
    for (int i = 0; i < 5 * 2 * 4; ++i)
        EXPECT_EQ(buffer.bits[i], 0);
    EXPECT_TRUE(DeleteMemoryDC(dc));

    EXPECT_EQ(CreateMemoryDC(-1, 2), nullptr);
    EXPECT_EQ(CreateMemoryDC(kMaxDCSide + 1, 1), nullptr);
    HDC empty = CreateMemoryDC(0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(DeleteMemoryDC(empty));
}

TEST(DeviceContext, NullHandlesAreRefused)
{
    GdiPixelBuffer buffer {};
    RECT rect {0, 0, 1, 1};
    EXPECT_FALSE(DeleteDC(nullptr));
    EXPECT_FALSE(DeleteMemoryDC(nullptr));
    EXPECT_FALSE(GetDCPixelBuffer(nullptr, &buffer));
    EXPECT_FALSE(FillSolidRect(nullptr, &rect, RGB(255, 0, 0)));
    HDC dc = CreateMemoryDC(1, 1);
    EXPECT_FALSE(GetDCPixelBuffer(dc, nullptr));
    EXPECT_FALSE(FillSolidRect(dc, nullptr, RGB(255, 0, 0)));
    DeleteMemoryDC(dc);
}

// A 4 x 3 buffer with a padded stride of 6 pixels, every pixel a sentinel: a fill must touch
// exactly the clipped rectangle and never the padding.
struct FillCase {
    const char* name;
    RECT rect;
    std::array<const char*, 3> expected;  // 'x' filled, '.' untouched, per visible pixel
};

constexpr FillCase kFillCases[] = {
    {"inside", {1, 0, 3, 2}, {".xx.", ".xx.", "...."}},
    {"clipped at every edge", {-5, -5, 50, 50}, {"xxxx", "xxxx", "xxxx"}},
    {"right and bottom are exclusive", {3, 2, 4, 3}, {"....", "....", "...x"}},
    {"empty", {2, 1, 2, 3}, {"....", "....", "...."}},
    {"inverted", {3, 2, 1, 0}, {"....", "....", "...."}},
    {"wholly outside", {4, 0, 9, 3}, {"....", "....", "...."}},
};

TEST(DeviceContext, FillSolidRectFillsTheClippedRectangleOnly)
{
    constexpr int kStridePixels = 6;
    for (const auto& c : kFillCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels(kStridePixels * 3, kSentinel);
        HDC dc = CreateBufferDC(pixels.data(), 4, 3, kStridePixels * 4);
        ASSERT_NE(dc, nullptr);
        // A rectangle that clips to nothing still counts as success, be it empty, inverted or
        // outside.
        EXPECT_TRUE(FillSolidRect(dc, &c.rect, RGB(255, 0, 0)));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < kStridePixels; ++x) {
                // The test of x comes first because each pattern has only 4 characters: the
                // padding columns 4 and 5 must not index it.
                bool filled = x < 4 && c.expected[y][x] == 'x';
                EXPECT_EQ(pixels[y * kStridePixels + x], filled ? kOpaqueRed : kSentinel) << "at " << x << "," << y;
            }
        DeleteDC(dc);
    }
}

// A fill of a window's size goes past the caches, in stores of four pixels that must start
// on a 16-byte boundary: rows of 1203 pixels start at every one of the four pixels' offsets
// from it, and rows of 1197 filled pixels end with one to three left over.
TEST(DeviceContext, ALargeFillTouchesEachPixelOfTheRectangleAndNoOther)
{
    constexpr int kWidth = 1200, kHeight = 1000, kStridePixels = 1203;
    std::vector<std::uint32_t> pixels(std::size_t(kStridePixels) * kHeight, kSentinel);
    HDC dc = CreateBufferDC(pixels.data(), kWidth, kHeight, kStridePixels * 4);
    ASSERT_NE(dc, nullptr);
    // Row 0, column 0, columns 1198 and 1199 and the 3 padding pixels of each row must keep the
    // sentinel.
    const RECT rect {1, 1, 1198, kHeight};
    EXPECT_TRUE(FillSolidRect(dc, &rect, RGB(255, 0, 0)));
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kStridePixels; ++x) {
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            wrong += pixels[std::size_t(y) * kStridePixels + x] != (inside ? kOpaqueRed : kSentinel);
        }
    EXPECT_EQ(wrong, 0);
    DeleteDC(dc);
}

}  // namespace
