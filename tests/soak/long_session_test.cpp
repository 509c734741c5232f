// A long session: a million slider changes on the real main window, each a factor write that
// asks for a repaint, with the window repainted every few hundred changes. Nothing the widget
// layer, the panel or the drawing layer keeps from one change or paint to the next may grow
// with their number: the heap in use at the end is what it was after a warm-up, within an
// allowance far below what a leak of a few bytes per change or per paint would add.

#include "main_window_probe.h"

#include <heap_in_use.h>
#include <paint_watch.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr long kChanges = 1'000'000;
constexpr long kChangesPerRepaint = 500;
// The factors painted repeat after 601 repaints. Working storage that is kept and reused (the
// drawing layer's edge and span lists) grows until it has held the largest of those pictures,
// so the warm-up paints each of them once.
constexpr long kWarmUpChanges = 601 * kChangesPerRepaint;
// The allocator's own bookkeeping moves by a kilobyte or so; a leak of 8 bytes per change
// would add 5.6 MB here, and one of 100 bytes per paint 140 kB.
constexpr long kAllowedGrowth = 32 * 1024;

TEST(LongSession, TheHeapStaysFlatOverAMillionSliderChanges)
{
    shear::test::ShownMainWindow window;
    TForm1& form = window.Form();
    TMyPanel& panel = window.Panel();
    shear::bench::PaintWatch paints(vcl::test::WidgetOf(panel));
    TTrackBar* sliders[] = {form.TrackBar1, form.TrackBar2};

    long changes = 0;
    long repaints = 0;
    // Walks each slider over its whole range in steps of 7 (mod 601), so every write moves it.
    auto change = [&](long count) {
        for (long n = 0; n < count; ++n, ++changes) {
            sliders[changes % 2]->SetPosition(int((changes / 2 * 7) % 601) - 300);
            if ((changes + 1) % kChangesPerRepaint == 0) {
                shear::test::SettleWindow();
                ++repaints;
            }
        }
    };

    change(kWarmUpChanges);
    const std::size_t warm = shear::test::HeapInUse();
    const int paintsBefore = paints.Paints();
    change(kChanges - kWarmUpChanges);
    const std::size_t end = shear::test::HeapInUse();

    const long growth = long(end) - long(warm);
    std::printf("long session: %ld changes, %d paints; heap in use %zu bytes after the warm-up, %zu at the end "
                "(%+ld)\n",
        changes, paints.Paints(), warm, end, growth);
    EXPECT_LT(growth, kAllowedGrowth);
    // Each repaint merged the changes before it into one paint.
    EXPECT_EQ(paints.Paints() - paintsBefore, (kChanges - kWarmUpChanges) / kChangesPerRepaint);
    for (TTrackBar* slider : sliders)
        EXPECT_EQ(slider == sliders[0] ? panel.XAddValue() : panel.YAddValue(), float(slider->Position() / 100.0));
}

}  // namespace
