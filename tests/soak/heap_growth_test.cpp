// The heap under load: the real main window, made from its layout and shown, is driven step by
// step, and nothing the widget layer, the panel or the drawing layer keeps from one step to the
// next may grow with their number. After a warm-up that brings every working store to its
// largest, the heap in use is read at ten points over the remaining steps and may never be more
// than a small allowance above what the warm-up left, far below what a leak of one block per
// step would add.

#include "main_window_probe.h"

#include <heap_in_use.h>
#include <paint_watch.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

// The window under load and what the loads count.
struct Session {
    shear::test::ShownMainWindow window;
    shear::bench::PaintWatch paints {vcl::test::WidgetOf(window.Panel())};
    TTrackBar* sliders[2] = {window.Form().TrackBar1, window.Form().TrackBar2};
};

struct HeapLoad {
    const char* name;
    long warmUpSteps;
    long steps;  // in all, the warm-up's included
    long allowance;  // bytes
    std::function<void(Session&, long step)> step;
    // Checks of what the load did once it is over, given the paint events the window had by
    // the end of the warm-up.
    std::function<void(Session&, const HeapLoad&, int paintsAfterWarmUp)> after;
};

// Direct paints of the panel through the widget layer's paint routine, with shears that make the
// figure small, large, clipped and partly off the panel; the extremes first, so that every
// working buffer reaches its largest size in the first round.
struct Shear {
    float x;
    float y;
};
constexpr Shear kShears[] = {{3.0f, 3.0f}, {-3.0f, -3.0f}, {-3.0f, 3.0f}, {3.0f, -3.0f}, {0.0f, 0.0f}, {0.75f, 0.0f},
    {0.01f, -0.01f}, {-1.5f, 0.75f}};
constexpr long kShearRound = long(std::size(kShears));
#if defined(__OPTIMIZE__)
constexpr long kPaints = 100'000;
#else
// An unoptimised build (the debug and sanitizer presets) paints ten to twenty times slower, so it
// paints a tenth as often; a leak of one block in every paint still comes to many times the
// allowance.
constexpr long kPaints = 10'000;
#endif

// Slider changes, each a factor write that asks for a repaint, with the window repainted every
// few hundred changes. Each slider walks its whole range in steps of 7 (mod 601), so every write
// moves it; the factors painted repeat after 601 repaints, so the warm-up paints each of those
// pictures once.
constexpr long kChanges = 1'000'000;
constexpr long kChangesPerRepaint = 500;

const HeapLoad kLoads[] = {
    // Every block malloc hands out takes at least 32 bytes, so a leak of one block in every paint
    // goes beyond 4 kB within 130 paints.
    {"paints of the panel", kShearRound, kPaints, 4096,
        [](Session& s, long step) {
            const Shear& shear = kShears[step % kShearRound];
            s.window.Panel().SetXAddValue(shear.x);
            s.window.Panel().SetYAddValue(shear.y);
            ASSERT_NE(s.window.PaintPanel().bits, nullptr);
        },
        [](Session&, const HeapLoad&, int) {}},
    // The allocator's own bookkeeping moves by a kilobyte or so; a leak of 8 bytes per change
    // would add 5.6 MB, and one of 100 bytes per paint 140 kB.
    {"a million slider changes", 601 * kChangesPerRepaint, kChanges, 32 * 1024,
        [](Session& s, long step) {
            s.sliders[step % 2]->SetPosition(int((step / 2 * 7) % 601) - 300);
            if ((step + 1) % kChangesPerRepaint == 0)
                shear::test::SettleWindow();
        },
        [](Session& s, const HeapLoad& load, int paintsAfterWarmUp) {
            // Each repaint merged the changes before it into one paint.
            EXPECT_EQ(s.paints.Paints() - paintsAfterWarmUp, (load.steps - load.warmUpSteps) / kChangesPerRepaint);
            EXPECT_EQ(s.window.Panel().XAddValue(), float(s.sliders[0]->Position() / 100.0));
            EXPECT_EQ(s.window.Panel().YAddValue(), float(s.sliders[1]->Position() / 100.0));
        }},
};
constexpr long kSamples = 10;

TEST(HeapGrowth, TheHeapStaysFlatUnderEachLoad)
{
    for (const HeapLoad& load : kLoads) {
        SCOPED_TRACE(load.name);
        Session session;
        long step = 0;
        for (; step < load.warmUpSteps; ++step) {
            load.step(session, step);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
        }
        const std::size_t warm = shear::test::HeapInUse();
        const int paintsAfterWarmUp = session.paints.Paints();
        long highest = 0;
        const long sampleEvery = (load.steps - load.warmUpSteps) / kSamples;
        for (; step < load.steps; ++step) {
            load.step(session, step);
            if ((step + 1 - load.warmUpSteps) % sampleEvery == 0) {
                const long growth = long(shear::test::HeapInUse()) - long(warm);
                EXPECT_LE(growth, load.allowance)
                    << "after " << step + 1 << " steps, " << warm << " bytes after the warm-up";
                highest = std::max(highest, growth);
            }
        }
        std::printf("%s: %ld steps; heap in use %zu bytes after the warm-up, at most %+ld bytes more after it\n",
            load.name, load.steps, warm, highest);
        load.after(session, load, paintsAfterWarmUp);
    }
}

}  // namespace
