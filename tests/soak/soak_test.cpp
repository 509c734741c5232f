// Soak: the real main window, made from its layout, driven at random for a bounded time with
// the keyboard, the mouse and window resizes, and checked after every step:
// - each factor is its slider's position / 100, rounded once to single precision, and the
//   keys, clicks beside the thumb and wheel moved the slider as far as they should;
// - the panel keeps 5 pixels to the left, right and bottom edges and 70 to the top, its size
//   clamped at 0, and its window has those bounds too;
// - a step that changed a factor or the panel's size was painted, exactly once when only
//   factors changed (repaint requests merge), and a step that changed neither painted nothing;
// - the window shows the picture for the current size and factors: the dashed axes start at
//   the panel's top and left edges through its centre, the sheared rectangle's far corner sits
//   where the factors put it, and the panel's far corners are painted (the off-screen buffer
//   covers the whole panel).
//
// The run prints its seed; SHEARVIEW_SOAK_SEED=<seed> repeats it and SHEARVIEW_SOAK_SECONDS
// changes its length (SOAK_DEFAULT_SECONDS otherwise).

#include "main_window_probe.h"

#include <paint_watch.h>
#include <panel_picture.h>

#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace {

using shear::test::kBlack;
using shear::test::kFigure;
using shear::test::kWhite;
using vcl::test::WidgetOf;

std::uint64_t SeedFromEnvironment()
{
    if (const char* text = std::getenv("SHEARVIEW_SOAK_SEED"); text && *text)
        return std::strtoull(text, nullptr, 10);
    return std::random_device {}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

double SecondsFromEnvironment()
{
    if (const char* text = std::getenv("SHEARVIEW_SOAK_SECONDS"); text && *text)
        return std::strtod(text, nullptr);
    return SOAK_DEFAULT_SECONDS;
}

// Client sizes worth visiting on purpose: none at all, a single pixel, just around the panel's
// margins (10 across, 75 down), the layout's own size, and very large ones.
struct ClientSize {
    int width, height;
};
constexpr ClientSize kEdgeSizes[] = {
    {0, 0},
    {1, 1},
    {0, 326},
    {354, 0},
    {9, 74},
    {10, 75},
    {11, 76},
    {12, 77},
    {354, 326},
    {8000, 8000},
    {8000, 90},
    {20, 8000},
};
// Each very large window costs a few hundred megabytes of pixels; a handful per run is enough.
constexpr long kHugeArea = 4'000'000;
constexpr int kMaxHugeSteps = 4;

constexpr Qt::Key kSliderKeys[] = {
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_PageUp,
    Qt::Key_PageDown,
    Qt::Key_Home,
    Qt::Key_End,
};

const char* KeyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
        return "Left";
    case Qt::Key_Right:
        return "Right";
    case Qt::Key_Up:
        return "Up";
    case Qt::Key_Down:
        return "Down";
    case Qt::Key_PageUp:
        return "PageUp";
    case Qt::Key_PageDown:
        return "PageDown";
    case Qt::Key_Home:
        return "Home";
    default:
        return "End";
    }
}

// What the panel and its sliders looked like before a step.
struct Snapshot {
    int positions[2];
    float factors[2];
    int clientWidth, clientHeight;
    int panelWidth, panelHeight;
    int paints;
    int requests;
};

class Soak {
public:
    explicit Soak(std::uint64_t seed) : FRandom(seed), FPaints(WidgetOf(FWindow.Panel()))
    {
        FSliders[0] = FWindow.Form().TrackBar1;
        FSliders[1] = FWindow.Form().TrackBar2;
        // Every change of a slider's value writes a new factor, and each such write asks for
        // one repaint.
        for (int i = 0; i < 2; ++i)
            QObject::connect(&QtSlider(i), &QSlider::valueChanged, [this] { ++FRequests; });
        shear::test::SettleWindow();
    }

    // Runs one random step and describes it in *action; returns what is wrong afterwards, or
    // nothing.
    std::string Step(std::string* action)
    {
        Snapshot before = Take();
        for (int i = 0; i < 2; ++i)
            FExpected[i] = FSliders[i]->Position();
        FModelled = true;
        std::ostringstream said;
        int kind = Below(100);
        if (kind < 35) {
            PressKeys(said);
        } else if (kind < 50) {
            ClickBesideThumb(said);
        } else if (kind < 60) {
            Drag(said);
        } else if (kind < 70) {
            Wheel(said);
        } else if (kind < 90) {
            Resize(said);
        } else {
            PressKeys(said);
            said << ", then ";
            Resize(said);
        }
        *action = said.str();
        shear::test::SettleWindow();
        return Check(before);
    }

    std::string Summary() const
    {
        std::ostringstream said;
        said << FPaints.Paints() << " paints; client sizes from " << FSmallest.width << "x" << FSmallest.height
             << " to " << FLargest.width << "x" << FLargest.height << "; " << FHugeSteps << " very large windows";
        return said.str();
    }

private:
    int Below(int bound) { return int(FRandom() % std::uint64_t(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }

    TTrackBar& Slider(int i) { return *FSliders[i]; }
    QSlider& QtSlider(int i) { return static_cast<QSlider&>(WidgetOf(*FSliders[i])); }
    int Clamped(int i, int position) { return std::clamp(position, Slider(i).Min(), Slider(i).Max()); }

    void PressKeys(std::ostringstream& said)
    {
        int i = Below(2);
        int count = Between(1, 4);
        said << "keys on TrackBar" << i + 1 << ":";
        for (int n = 0; n < count; ++n) {
            Qt::Key key = kSliderKeys[Below(std::size(kSliderKeys))];
            said << " " << KeyName(key);
            QTest::keyClick(&QtSlider(i), key);
            FExpected[i] = KeyResult(i, key, FExpected[i]);
        }
    }

    int KeyResult(int i, Qt::Key key, int position)
    {
        const TTrackBar& slider = Slider(i);
        switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return Clamped(i, position + slider.LineSize());
        case Qt::Key_Left:
        case Qt::Key_Up:
            return Clamped(i, position - slider.LineSize());
        case Qt::Key_PageDown:
            return Clamped(i, position + slider.PageSize());
        case Qt::Key_PageUp:
            return Clamped(i, position - slider.PageSize());
        case Qt::Key_Home:
            return slider.Min();
        default:
            return slider.Max();
        }
    }

    // A click on the groove beside the thumb moves one page towards the click.
    void ClickBesideThumb(std::ostringstream& said)
    {
        int i = Below(2);
        QSlider& slider = QtSlider(i);
        QRect thumb = shear::test::ThumbRect(slider);
        bool roomLeft = thumb.left() > 3, roomRight = thumb.right() < slider.width() - 4;
        bool left = roomLeft && (!roomRight || Below(2) == 0);
        int x = left ? Between(1, thumb.left() - 2) : Between(thumb.right() + 2, slider.width() - 2);
        said << "click on TrackBar" << i + 1 << " at x " << x << ", " << (left ? "left" : "right") << " of the thumb";
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(x, thumb.center().y()));
        FExpected[i] = Clamped(i, FExpected[i] + (left ? -1 : 1) * Slider(i).PageSize());
    }

    void Drag(std::ostringstream& said)
    {
        int i = Below(2);
        QSlider& slider = QtSlider(i);
        QPoint from = shear::test::ThumbRect(slider).center();
        QPoint to(Between(-20, slider.width() + 20), from.y() + Between(-5, 5));
        int moves = Between(1, 6);
        said << "drag on TrackBar" << i + 1 << " from x " << from.x() << " to x " << to.x() << " in " << moves
             << " moves";
        QTest::mousePress(&slider, Qt::LeftButton, {}, from);
        for (int n = 1; n <= moves; ++n)
            QTest::mouseMove(&slider, from + (to - from) * n / moves);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, to);
        FModelled = false;
    }

    // One notch moves the toolkit's wheelScrollLines lines, but never more than a page.
    void Wheel(std::ostringstream& said)
    {
        int i = Below(2);
        QSlider& slider = QtSlider(i);
        int notches = Between(1, 3);
        int direction = Below(2) == 0 ? 1 : -1;
        said << "wheel on TrackBar" << i + 1 << ": " << notches << " notches " << (direction > 0 ? "up" : "down");
        int notch = std::min(QApplication::wheelScrollLines() * Slider(i).LineSize(), Slider(i).PageSize());
        QPoint at = shear::test::ThumbRect(slider).center();
        for (int n = 0; n < notches; ++n) {
            QWheelEvent wheel(at, slider.mapToGlobal(at), {}, QPoint(0, 120 * direction), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(&slider, &wheel);
            FExpected[i] = Clamped(i, FExpected[i] + direction * notch);
        }
    }

    void Resize(std::ostringstream& said)
    {
        ClientSize size {Between(0, 1200), Between(0, 900)};
        if (Below(3) == 0)
            size = kEdgeSizes[Below(std::size(kEdgeSizes))];
        if (long(size.width) * size.height > kHugeArea) {
            if (FHugeSteps < kMaxHugeSteps)
                ++FHugeSteps;
            else
                size = {size.width % 1200, size.height % 900};
        }
        TForm1& form = FWindow.Form();
        if (Below(2) == 0) {
            said << "the user resizes the window to " << size.width << "x" << size.height;
            WidgetOf(form).resize(size.width, size.height);
        } else {
            said << "code sets the client size to " << size.width << "x" << size.height;
            form.SetClientWidth(size.width);
            form.SetClientHeight(size.height);
        }
    }

    Snapshot Take()
    {
        TMyPanel& panel = FWindow.Panel();
        TForm1& form = FWindow.Form();
        return {{Slider(0).Position(), Slider(1).Position()}, {panel.XAddValue(), panel.YAddValue()},
            form.ClientWidth(), form.ClientHeight(), panel.Width(), panel.Height(), FPaints.Paints(), FRequests};
    }

    std::string Check(const Snapshot& before)
    {
        std::ostringstream problems;
        Snapshot now = Take();
        FSmallest = {std::min(FSmallest.width, now.clientWidth), std::min(FSmallest.height, now.clientHeight)};
        FLargest = {std::max(FLargest.width, now.clientWidth), std::max(FLargest.height, now.clientHeight)};
        CheckFactors(now, problems);
        CheckBounds(now, problems);
        CheckPaints(before, now, problems);
        if (now.panelWidth > 0 && now.panelHeight > 0)
            CheckShownPicture(now, problems);
        return problems.str();
    }

    void CheckFactors(const Snapshot& now, std::ostringstream& problems)
    {
        for (int i = 0; i < 2; ++i) {
            int position = now.positions[i];
            if (position < Slider(i).Min() || position > Slider(i).Max())
                problems << "TrackBar" << i + 1 << " stands at " << position << ", outside its range; ";
            if (QtSlider(i).value() != position)
                problems << "TrackBar" << i + 1 << " is at " << position << " but its slider shows "
                         << QtSlider(i).value() << "; ";
            if (FModelled && position != FExpected[i])
                problems << "TrackBar" << i + 1 << " went to " << position << ", expected " << FExpected[i] << "; ";
            float expected = float(position / 100.0);
            if (now.factors[i] != expected)
                problems << (i == 0 ? "XAddValue" : "YAddValue") << " is " << now.factors[i] << ", expected "
                         << expected << " for position " << position << "; ";
        }
    }

    void CheckBounds(const Snapshot& now, std::ostringstream& problems)
    {
        TMyPanel& panel = FWindow.Panel();
        int width = std::max(0, now.clientWidth - 10), height = std::max(0, now.clientHeight - 75);
        if (panel.Left() != 5 || panel.Top() != 70 || panel.Width() != width || panel.Height() != height)
            problems << "panel at " << panel.Left() << "," << panel.Top() << " " << panel.Width() << "x"
                     << panel.Height() << " in a client area of " << now.clientWidth << "x" << now.clientHeight
                     << ", expected 5,70 " << width << "x" << height << "; ";
        QRect shown = WidgetOf(panel).geometry();
        if (shown != QRect(5, 70, width, height))
            problems << "the panel's window is at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                     << shown.height() << "; ";
    }

    // Repaints are asked for by factor writes and by the panel's resizes; a panel without
    // pixels is never painted.
    void CheckPaints(const Snapshot& before, const Snapshot& now, std::ostringstream& problems)
    {
        int paints = now.paints - before.paints;
        int requests = now.requests - before.requests;
        bool panelResized = now.panelWidth != before.panelWidth || now.panelHeight != before.panelHeight;
        bool windowResized = now.clientWidth != before.clientWidth || now.clientHeight != before.clientHeight;
        bool visible = now.panelWidth > 0 && now.panelHeight > 0;
        if (visible && (requests > 0 || panelResized) && paints < 1)
            problems << "a repaint was requested but the panel was not painted; ";
        if (visible && requests > 0 && !windowResized && paints != 1)
            problems << requests << " factor changes gave " << paints << " paints, expected them merged into 1; ";
        if (requests == 0 && !windowResized && paints != 0)
            problems << "nothing was requested but the panel was painted " << paints << " times; ";
    }

    void CheckShownPicture(const Snapshot& now, std::ostringstream& problems)
    {
        QWidget& window = WidgetOf(FWindow.Form());
        shear::test::ShownPixels shown(window);
        if (!shown.Image())
            return;
        QPoint origin = WidgetOf(FWindow.Panel()).mapTo(&window, QPoint(0, 0));
        auto at = [&](int x, int y) { return shown.At(origin.x() + x, origin.y() + y); };
        int width = now.panelWidth, height = now.panelHeight;
        int halfW = width / 2, halfH = height / 2;
        // Each dashed axis begins with a dash at the panel's edge.
        if (at(halfW, 0) != kBlack)
            problems << "no vertical axis at the top of column " << halfW << "; ";
        if (at(0, halfH) != kBlack)
            problems << "no horizontal axis at the left of row " << halfH << "; ";
        // Every pixel of the panel belongs to the picture: the buffer is as large as the panel.
        for (QPoint corner : {QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1)}) {
            std::uint32_t pixel = at(corner.x(), corner.y());
            if (pixel != kWhite && pixel != kBlack && pixel != kFigure)
                problems << "the panel's pixel " << corner.x() << "," << corner.y() << " is not painted (0x" << std::hex
                         << pixel << std::dec << "); ";
        }
        // The rectangle's corner (130, 100), sheared as the drawing layer does it: the path's
        // points in float, then moved to the centre and rounded to the nearest pixel.
        float x = float(130.0 + double(now.factors[0]) * 100.0);
        float y = float(double(now.factors[1]) * 130.0 + 100.0);
        int column = int(std::floor(double(x) + halfW + 0.5)), row = int(std::floor(double(y) + halfH + 0.5));
        bool inside = column >= 0 && row >= 0 && column < width && row < height;
        if (inside && column != halfW && row != halfH && at(column, row) != kFigure)
            problems << "the sheared corner (130,100) is not drawn at pixel " << column << "," << row << "; ";
    }

    std::mt19937_64 FRandom;
    shear::test::ShownMainWindow FWindow;
    shear::bench::PaintWatch FPaints;
    TTrackBar* FSliders[2] {};
    int FExpected[2] {};
    int FRequests = 0;
    bool FModelled = true;
    int FHugeSteps = 0;
    ClientSize FSmallest {1 << 30, 1 << 30};
    ClientSize FLargest {0, 0};
};

TEST(Soak, RandomInputAndResizesKeepFactorsBoundsAndPaintingRight)
{
    const std::uint64_t seed = SeedFromEnvironment();
    const double seconds = SecondsFromEnvironment();
    std::printf("soak: seed %llu (repeat with SHEARVIEW_SOAK_SEED=%llu), %.0f s\n", (unsigned long long)seed,
        (unsigned long long)seed, seconds);
    std::fflush(stdout);

    Soak soak(seed);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    long steps = 0;
    while (elapsed() < seconds) {
        std::string action;
        std::string problems = soak.Step(&action);
        ++steps;
        if (!problems.empty()) {
            ADD_FAILURE() << "step " << steps << " of seed " << seed << ": " << action << ": " << problems;
            break;
        }
    }
    std::printf("soak: %ld steps in %.1f s; %s\n", steps, elapsed(), soak.Summary().c_str());
}

}  // namespace
