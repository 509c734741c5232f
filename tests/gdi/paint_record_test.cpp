// A device context's record of where its paint drew after its fill of the whole background,
// and the next device context over the same pixels, handed that record, filling that background
// only there. A pixel outside every rectangle drawn is spoilt by hand between the two paints:
// a fill that writes only where the record says leaves it, a fill of the whole buffer does not.

#include <gdi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 8, kHeight = 6;
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kSpoilt = 0xFF00FF00;
constexpr RECT kAll {0, 0, kWidth, kHeight};
constexpr RECT kFilled {2, 1, 4, 3}, kNoted {5, 4, 7, 6};

// The first paint: the white background, a red rectangle, and a drawing call's bounds.
GdiPaintRecord FirstPaint(std::vector<std::uint32_t>& pixels)
{
    HDC dc = CreateBufferDC(pixels.data(), kWidth, kHeight, kWidth * 4);
    FillSolidRect(dc, &kAll, RGB(255, 255, 255));
    FillSolidRect(dc, &kFilled, RGB(255, 0, 0));
    NoteDCDrawn(dc, &kNoted);
    GdiPaintRecord record {};
    EXPECT_TRUE(GetDCPaintRecord(dc, &record));
    DeleteDC(dc);
    return record;
}

struct HandOverCase {
    const char* name;
    COLORREF background;
    std::function<void(HDC)> between;  // done between the record's hand-over and the fill
    bool spoiltLeft;
};

TEST(PaintRecord, AFillOfTheSameBackgroundWritesOnlyWhereTheLastPaintDrew)
{
    const HandOverCase cases[] = {
        {"the same background", RGB(255, 255, 255), [](HDC) {}, true},
        {"another background", RGB(0, 0, 255), [](HDC) {}, false},
        {"the pixels handed out",
            RGB(255, 255, 255),
            [](HDC dc) {
                GdiPixelBuffer buffer {};
                GetDCPixelBuffer(dc, &buffer);
            },
            false},
        {"a call whose bounds are unknown", RGB(255, 255, 255), [](HDC dc) { NoteDCDrawn(dc, nullptr); }, false},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
        GdiPaintRecord record = FirstPaint(pixels);
        ASSERT_TRUE(record.known);
        ASSERT_EQ(record.count, 2);
        pixels[0] = kSpoilt;

        HDC dc = CreateBufferDC(pixels.data(), kWidth, kHeight, kWidth * 4);
        EXPECT_TRUE(SetDCPaintRecord(dc, &record));
        c.between(dc);
        FillSolidRect(dc, &kAll, c.background);
        const std::uint32_t background = 0xFF000000u | (GetRValue(c.background) << 16)
            | (GetGValue(c.background) << 8) | GetBValue(c.background);
        EXPECT_EQ(pixels[0], c.spoiltLeft ? kSpoilt : background);
        for (std::size_t i = 1; i < pixels.size(); ++i)
            ASSERT_EQ(pixels[i], background) << "pixel " << i;
        // The fill starts a record of its own.
        ASSERT_TRUE(GetDCPaintRecord(dc, &record));
        EXPECT_TRUE(record.known);
        EXPECT_EQ(record.count, 0);
        DeleteDC(dc);
    }
}

TEST(PaintRecord, TooManyRectanglesGiveItUpAndOnesInsideOthersDoNotCount)
{
    std::vector<std::uint32_t> pixels(std::size_t(100) * 100);
    HDC dc = CreateBufferDC(pixels.data(), 100, 100, 400);
    const RECT all {0, 0, 100, 100};
    FillSolidRect(dc, &all, RGB(255, 255, 255));
    GdiPaintRecord record {};
    for (std::int32_t i = 0; i < 40; ++i) {
        const RECT inside {40 + i % 5, 40, 50, 50};  // the first holds all the others
        NoteDCDrawn(dc, &inside);
    }
    ASSERT_TRUE(GetDCPaintRecord(dc, &record));
    EXPECT_TRUE(record.known);
    EXPECT_EQ(record.count, 1);
    for (std::int32_t i = 0; i < kMaxPaintRecordRects; ++i) {
        const RECT apart {i * 5, 0, i * 5 + 2, 2};
        NoteDCDrawn(dc, &apart);
    }
    ASSERT_TRUE(GetDCPaintRecord(dc, &record));
    EXPECT_FALSE(record.known) << "more rectangles than a record holds";
    DeleteDC(dc);
}

TEST(PaintRecord, OnlyARecordADeviceContextCouldHaveIsTaken)
{
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    HDC dc = CreateBufferDC(pixels.data(), kWidth, kHeight, kWidth * 4);
    const GdiPaintRecord good {true, RGB(255, 255, 255), 1, {{0, 0, kWidth, kHeight}}};
    EXPECT_TRUE(SetDCPaintRecord(dc, &good));
    struct Bad {
        const char* name;
        std::int32_t count;
        RECT rect;
    };
    const Bad bad[] = {
        {"a count below zero", -1, {0, 0, 1, 1}},
        {"a count beyond the limit", kMaxPaintRecordRects + 1, {0, 0, 1, 1}},
        {"an empty rectangle", 1, {2, 2, 2, 3}},
        {"an inverted rectangle", 1, {3, 3, 2, 2}},
        {"a rectangle beyond the buffer", 1, {0, 0, kWidth + 1, 1}},
        {"a rectangle before it", 1, {-1, 0, 1, 1}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        GdiPaintRecord record {true, RGB(255, 255, 255), b.count, {b.rect}};
        EXPECT_FALSE(SetDCPaintRecord(dc, &record));
    }
    GdiPaintRecord read {};
    EXPECT_FALSE(GetDCPaintRecord(nullptr, &read));
    EXPECT_FALSE(GetDCPaintRecord(dc, nullptr));
    EXPECT_FALSE(SetDCPaintRecord(nullptr, &good));
    EXPECT_FALSE(SetDCPaintRecord(dc, nullptr));
    EXPECT_FALSE(NoteDCDrawn(nullptr, &good.drawn[0]));
    DeleteDC(dc);
}

}  // namespace
