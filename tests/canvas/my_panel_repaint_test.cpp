// The panel repainted over its last picture must be the picture painted afresh, byte for byte.
// A window's paint hands each new device context over the same pixels the record the last one
// ended with (SetDCPaintRecord), so the background's fill writes only where the last picture
// drew: sequences of random shears (the sliders' steps, their extremes, values between steps)
// are painted that way into one buffer, for several sizes and display scales, and each picture
// is compared with the same picture painted into a buffer of its own.

#include "panel_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using shear::test::PanelPicture;

// Pixels of one picture, rows apart by stride (with a few pixels beyond each row that no paint
// may touch), and a device context over them made anew for each paint, as a window's is.
class Pixels {
public:
    Pixels(int width, int height, std::uint32_t fill)
        : FWidth(width),
          FHeight(height),
          FStride(width + 3),
          FMemory(std::size_t(FStride) * height, kBeyond)
    {
        for (int row = 0; row < height; ++row)
            std::fill_n(FMemory.begin() + std::ptrdiff_t(row) * FStride, width, fill);
    }

    // Paints the panel over these pixels, handing the new device context the record, which it
    // then replaces with the one the paint ended with. Records whether the record was taken.
    void Paint(TMyPanel& panel, double scale, GdiPaintRecord* record, bool* taken = nullptr)
    {
        HDC dc = CreateBufferDC(FMemory.data(), FWidth, FHeight, FStride * 4);
        ASSERT_NE(dc, nullptr);
        ASSERT_TRUE(SetDCScale(dc, scale));
        const bool handed = record && SetDCPaintRecord(dc, record);
        if (taken)
            *taken = handed && record->known;
        panel.PaintWindow(dc);
        const bool read = !record || GetDCPaintRecord(dc, record);
        DeleteDC(dc);
        ASSERT_TRUE(read);
    }

    // Where the pictures differ first, or "" when they are the same, the bytes beyond each row
    // included.
    std::string Difference(const Pixels& other) const
    {
        if (std::memcmp(FMemory.data(), other.FMemory.data(), FMemory.size() * 4) == 0)
            return "";
        for (std::size_t i = 0; i < FMemory.size(); ++i)
            if (FMemory[i] != other.FMemory[i]) {
                std::ostringstream where;
                where << "pixel (" << i % FStride << ", " << i / FStride << ") is " << std::hex << FMemory[i]
                      << ", afresh " << other.FMemory[i];
                return where.str();
            }
        return "";
    }

private:
    static constexpr std::uint32_t kBeyond = 0xDEADBEEF;

    int FWidth, FHeight, FStride;
    std::vector<std::uint32_t> FMemory;
};

struct Size {
    int width, height, steps;
};

// The window's panel and the sizes around it, one the figure overflows, one pixel, and large.
constexpr Size kSizes[]
    = {{344, 251, 120}, {354, 326, 60}, {345, 250, 60}, {131, 101, 60}, {61, 47, 60}, {1, 1, 10}, {1920, 1080, 12}};
constexpr double kScales[] = {1.0, 1.25, 1.5, 2.0};

float RandomFactor(std::mt19937& random)
{
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
        return -3.0f;
    case 1:
        return 3.0f;
    case 2:
        return 0.0f;
    case 3:  // between the sliders' steps
        return std::uniform_real_distribution<float>(-3.0f, 3.0f)(random);
    default:  // a slider's step
        return float(std::uniform_int_distribution<int>(-300, 300)(random)) / 100.0f;
    }
}

TEST(MyPanelRepaint, OverTheLastPictureIsThePictureAfresh)
{
    std::mt19937 random(26);
    for (const Size& size : kSizes)
        for (double scale : kScales) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + " at scale "
                + std::to_string(scale));
            PanelPicture setting(size.width, size.height, 0.0f, 0.0f, scale);
            TMyPanel& panel = setting.Panel();
            const int width = DeviceExtent(size.width, scale), height = DeviceExtent(size.height, scale);
            // What a window's image holds before its first paint is anything.
            Pixels window(width, height, 0x12345678u);
            GdiPaintRecord record {};
            int taken = 0;
            for (int step = 0; step < size.steps; ++step) {
                const float x = RandomFactor(random), y = RandomFactor(random);
                panel.SetXAddValue(x);
                panel.SetYAddValue(y);
                bool tookRecord = false;
                window.Paint(panel, scale, &record, &tookRecord);
                taken += tookRecord;
                ASSERT_TRUE(record.known) << "the panel's fill of its background starts a record";
                Pixels afresh(width, height, 0u);
                afresh.Paint(panel, scale, nullptr);
                // Stop at the first picture that differs: the next ones start from it.
                ASSERT_EQ(window.Difference(afresh), "")
                    << "step " << step << ", sheared " << x << " across, " << y << " down";
            }
            EXPECT_EQ(taken, size.steps - 1) << "every paint but the first starts from the last picture";
        }
}

}  // namespace
