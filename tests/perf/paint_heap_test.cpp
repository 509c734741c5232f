// Painting leaves the heap as it found it. The panel of the main window, made from its layout as
// the program makes it, is painted 100,000 times (in an optimised build) through the widget
// layer's paint routine, with shears that make the figure small, large, clipped and partly off
// the panel; once the first round of shears has been painted, the heap in use never grows.

#include <MyPanel.h>
#include <Unit1.h>
#include <heap_in_use.h>
#include <main_window.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

#if defined(__OPTIMIZE__)
constexpr int kPaints = 100'000;
#else
// An unoptimised build (the debug and sanitizer presets) paints ten to twenty times slower, so it
// paints a tenth as often; a leak of one block in every paint still comes to many times the
// slack below.
constexpr int kPaints = 10'000;
#endif

// How far the heap may wander from where it settled: every block malloc hands out takes at least
// 32 bytes, so a leak of one block in every paint goes beyond this within 130 paints.
constexpr std::size_t kSlack = 4096;

struct Shear {
    float x;
    float y;
};
// The extremes first, so that every working buffer reaches its largest size in the first round.
constexpr Shear kShears[] = {{3.0f, 3.0f}, {-3.0f, -3.0f}, {-3.0f, 3.0f}, {3.0f, -3.0f}, {0.0f, 0.0f}, {0.75f, 0.0f},
    {0.01f, -0.01f}, {-1.5f, 0.75f}};
constexpr int kRound = int(std::size(kShears));
constexpr int kSamples = 10;

TEST(PaintHeap, DoesNotGrowWithTheNumberOfPaints)
{
    TForm1* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    std::unique_ptr<TForm1> owner(form);
    TMyPanel* panel = shear::bench::FindPanel(*form);
    ASSERT_NE(panel, nullptr);

    auto paint = [&](int index) {
        const Shear& shear = kShears[index % kRound];
        panel->SetXAddValue(shear.x);
        panel->SetYAddValue(shear.y);
        return panel->PaintWindow().bits != nullptr;
    };
    // The first round opens the font, makes the buffer and sizes every working store.
    for (int i = 0; i < kRound; ++i)
        ASSERT_TRUE(paint(i));
    const std::size_t settled = shear::test::HeapInUse();

    // Then the rest, with the heap read after every tenth of them.
    std::vector<std::size_t> samples;
    for (int i = kRound; i < kPaints; ++i) {
        paint(i);
        if ((i + 1) % (kPaints / kSamples) == 0)
            samples.push_back(shear::test::HeapInUse());
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "after " << kPaints / kSamples * int(i + 1) << " paints");
        EXPECT_LE(samples[i], settled + kSlack) << "in use after the first round: " << settled << " bytes";
    }
    RecordProperty("heap_after_first_round", int(settled));
    RecordProperty("heap_after_last_paint", int(samples.back()));
}

}  // namespace
