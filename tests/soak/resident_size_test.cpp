// Memory comes back after a large window. The main window, shown on a real X server, is made
// 2400 x 1800 and then 354 x 326 again, ten times over, each size painted; the process's
// resident size afterwards stays within 10 % of what it was once the window was shown at its
// own size. So it does both where the panel paints into the window's backing store and where
// it paints into a buffer of its own that is then copied (as a panel that is not opaque does):
// a large window's buffers would otherwise stay with the process when the allocator keeps freed
// blocks of that size for later, which is why a device context's own buffer is mapped from the
// system (gdi/buffer_dc.cpp).

#include "main_window_probe.h"

#include <paint_watch.h>
#include <widget_test_support.h>

#include <backends/qt/painted_peer.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kRounds = 10;
constexpr int kLargeClientWidth = 2400, kLargeClientHeight = 1800;
constexpr int kClientWidth = 354, kClientHeight = 326;
constexpr double kAllowedGrowth = 1.10;

// VmRSS of this process, in kB; 0 when it cannot be read.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

TEST(ResidentSize, ComesBackAfterALargeWindow)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine, so the resident size says "
                    "nothing about the program's";
#endif
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a real X server (run through run_in_x_server.sh)";
    shear::test::ShownMainWindow window;
    TForm1& form = window.Form();
    shear::bench::PaintWatch paints(vcl::test::WidgetOf(window.Panel()));
    auto showAt = [&](int width, int height) {
        const int seen = paints.Paints();
        form.SetClientWidth(width);
        form.SetClientHeight(height);
        ASSERT_TRUE(paints.WaitForPaintAfter(seen)) << "no paint at " << width << " x " << height;
        shear::test::SettleWindow();
        ASSERT_EQ(window.Panel().Width(), width - 10);
    };
    for (bool throughBuffer : {false, true}) {
        SCOPED_TRACE(throughBuffer ? "through the panel's own buffer" : "into the backing store");
        vcl::qt::PaintedWidget::AllowBackingStorePaint(!throughBuffer);
        window.Panel().Invalidate();
        shear::test::SettleWindow();
        const long start = ResidentKilobytes();
        ASSERT_GT(start, 0);
        long largest = 0;
        for (int round = 0; round < kRounds; ++round) {
            showAt(kLargeClientWidth, kLargeClientHeight);
            largest = std::max(largest, ResidentKilobytes());
            showAt(kClientWidth, kClientHeight);
        }
        const long end = ResidentKilobytes();
        std::printf("%s: resident size %ld kB shown, %ld kB at the largest, %ld kB after %d rounds (x %.3f)\n",
            throughBuffer ? "through a buffer" : "into the backing store", start, largest, end, kRounds,
            double(end) / double(start));
        // The large window really was painted: its backing store alone comes to some 17 MB.
        EXPECT_GT(largest, start + 12 * 1024);
        EXPECT_LE(double(end), kAllowedGrowth * double(start));
    }
    vcl::qt::PaintedWidget::AllowBackingStorePaint(true);
}

}  // namespace
