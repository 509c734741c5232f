// Painting: Invalidate asks for one repaint, the toolkit merges requests, Paint runs later on
// the pixels the window gives: an opaque control's part of the window's backing store, or a
// buffer of the control's own, kept between paints and following the control's size.

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QWidget>

#include <string>
#include <vector>

#include "custom_control.h"
#include "paint_buffer.h"
#include "panel.h"
#include "widget_test_support.h"

namespace {

using vcl::test::Settle;
using vcl::test::WidgetOf;

// Records every Paint: the device context and the buffer it drew on.
class TRecordingPanel : public TPanel {
public:
    using TPanel::TPanel;
    // `pixels.bits` is kept as an address, not as a copy of the picture, so a record can show
    // which memory Paint drew on but not what was drawn there.
    struct Record {
        HDC handle;
        GdiPixelBuffer pixels;
    };
    std::vector<Record> Paints;

protected:
    void Paint() override
    {
        // The panel's own Paint runs first, so the recorder still draws as a plain panel does; the
        // tests that read colours back from the window depend on it.
        TPanel::Paint();
        GdiPixelBuffer pixels {};
        // Taken inside Paint because the canvas has a handle only while Paint runs. `pixels`
        // starts zeroed, so a call that filled in nothing would leave sizes of 0 that the tests'
        // comparisons reject.
        GetDCPixelBuffer(Canvas()->Handle(), &pixels);
        Paints.push_back({Canvas()->Handle(), pixels});
    }
};

class PaintTest : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = vcl::test::ShowForm(300, 200);
        FPanel = new TRecordingPanel(FForm.get());
        FPanel->SetParent(FForm.get());
        FPanel->SetBounds(10, 10, 120, 80);
        // Showing, parenting and sizing may each cause paints. They are let through here and then
        // dropped, so that a test counts only the paints it causes itself.
        Settle();
        FPanel->Paints.clear();
    }

    std::unique_ptr<TForm> FForm;
    // Not owned by the fixture: the form was passed as the owner and destroys the panel when FForm
    // goes.
    TRecordingPanel* FPanel = nullptr;
};

TEST_F(PaintTest, RequestsMadeBeforeTheToolkitRepaintsGiveOnePaint)
{
    // A single request is the control case; three requests must give the same count of one.
    for (int requests : {1, 3}) {
        SCOPED_TRACE(requests);
        FPanel->Paints.clear();
        for (int i = 0; i < requests; ++i)
            FPanel->Invalidate();
        EXPECT_TRUE(FPanel->Paints.empty()) << "Paint runs later, not inside Invalidate";
        Settle();
        EXPECT_EQ(FPanel->Paints.size(), 1u);
    }
    Settle();
    EXPECT_EQ(FPanel->Paints.size(), 1u) << "no request, no paint";
}

TEST_F(PaintTest, AnOpaqueControlPaintsStraightIntoTheWindowsBackingStore)
{
    FPanel->SetControlStyle(FPanel->ControlStyle() << csOpaque);
    // The cast gives null when the backing store does not paint on a QImage, and the test then
    // stops. The pointer serves both rounds, since only the panel changes size in the loop, not
    // the form.
    const auto* image = dynamic_cast<const QImage*>(WidgetOf(*FForm).backingStore()->paintDevice());
    ASSERT_NE(image, nullptr);
    for (TRect bounds : {Bounds(10, 10, 120, 80), Bounds(7, 12, 151, 63)}) {
        SCOPED_TRACE(bounds.Width());
        FPanel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        Settle();
        // The new bounds and the new style can cause paints of their own; they are dropped so that
        // entry 0 is the paint that Invalidate asked for.
        FPanel->Paints.clear();
        FPanel->Invalidate();
        Settle();
        ASSERT_EQ(FPanel->Paints.size(), 1u);
        const GdiPixelBuffer& pixels = FPanel->Paints[0].pixels;
        // The panel sits directly on the form, so its bounds are also its place in the window's
        // image, at 4 bytes a pixel. For the second bounds the first pixel is 12 rows plus 7 * 4 =
        // 28 bytes in.
        EXPECT_EQ(pixels.bits, image->constBits() + bounds.Top * image->bytesPerLine() + bounds.Left * 4)
            << "the device context's first pixel is the panel's corner in the window's image";
        // The step from row to row must be the whole window's, not the panel's own 120 * 4 = 480
        // or 151 * 4 = 604 bytes, or each row after the first would land in the wrong place.
        EXPECT_EQ(pixels.stride, image->bytesPerLine());
        EXPECT_EQ(pixels.width, bounds.Width());
        EXPECT_EQ(pixels.height, bounds.Height());
    }
}

TEST_F(PaintTest, OneThatIsNotHasABufferKeptBetweenPaintsAndMadeAnewOnResize)
{
    FPanel->Invalidate();
    Settle();
    // Asked for only after the first request has settled, since two requests in a row would merge
    // into one paint and leave nothing to compare.
    FPanel->Invalidate();
    Settle();
    ASSERT_EQ(FPanel->Paints.size(), 2u);
    EXPECT_EQ(FPanel->Paints[0].handle, FPanel->Paints[1].handle);
    EXPECT_EQ(FPanel->Paints[0].pixels.bits, FPanel->Paints[1].pixels.bits);
    EXPECT_EQ(FPanel->Paints[0].pixels.width, 120);
    EXPECT_EQ(FPanel->Paints[0].pixels.height, 80);
    EXPECT_EQ(FPanel->Paints[0].pixels.stride, 120 * 4) << "a buffer of its own, not a part of the window's";

    FPanel->SetBounds(10, 10, 151, 63);
    Settle();
    FPanel->Invalidate();
    Settle();
    // Entries 0 and 1 come from before the resize, entry 2 is the first paint at the new size, and
    // Invalidate adds a later one. The count is a lower bound because a resize may paint more than
    // once.
    ASSERT_GE(FPanel->Paints.size(), 4u);
    const auto& resized = FPanel->Paints[2];
    const auto& later = FPanel->Paints.back();
    EXPECT_NE(resized.handle, FPanel->Paints[0].handle);
    EXPECT_EQ(resized.pixels.width, 151);
    EXPECT_EQ(resized.pixels.height, 63);
    EXPECT_EQ(later.handle, resized.handle);
    EXPECT_EQ(later.pixels.bits, resized.pixels.bits);
}

TEST_F(PaintTest, TheCanvasHasAHandleOnlyWhilePaintRuns)
{
    EXPECT_EQ(FPanel->Canvas()->Handle(), nullptr);
    FPanel->Invalidate();
    Settle();
    ASSERT_EQ(FPanel->Paints.size(), 1u);
    EXPECT_NE(FPanel->Paints[0].handle, nullptr);
    EXPECT_EQ(FPanel->Canvas()->Handle(), nullptr);
}

TEST_F(PaintTest, AnOpaqueControlIsNotErasedBeforeItPaints)
{
    EXPECT_FALSE(WidgetOf(*FPanel).testAttribute(Qt::WA_OpaquePaintEvent)) << "a panel is not opaque by default";
    FPanel->SetControlStyle(FPanel->ControlStyle() << csOpaque);
    EXPECT_TRUE(WidgetOf(*FPanel).testAttribute(Qt::WA_OpaquePaintEvent));
    FPanel->SetControlStyle(FPanel->ControlStyle() >> csOpaque);
    EXPECT_FALSE(WidgetOf(*FPanel).testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(PaintTest, WhatPaintDrewIsWhatTheWindowShows)
{
    FForm->SetColor(clBlue);
    FPanel->SetParentBackground(false);
    // Without a bevel the corner pixels carry the panel's colour instead of the bevel's highlight
    // and shadow, so the corners can be probed.
    FPanel->SetBevelOuter(bvNone);
    // Three different channels, so that a copy that reorders or drops them shows.
    const TColor panelColour = TColor(0x00996633);
    // TColor keeps blue in the high byte and red in the low one, QRgb the reverse. 0x00996633 is
    // therefore red 33, green 66, blue 99, which reads 336699 here under a full alpha of FF.
    const QRgb panelPixel = 0xFF336699u;
    FPanel->SetColor(panelColour);
    // An opaque control paints into the window's backing store, and into a buffer of its own
    // that is copied (its alpha left out) where a grab renders it elsewhere; one that is not
    // opaque is copied over the form's background either way.
    for (bool opaque : {false, true}) {
        if (opaque)
            FPanel->SetControlStyle(FPanel->ControlStyle() << csOpaque);
        FPanel->Invalidate();
        Settle();
        for (bool grabbed : {false, true}) {
            SCOPED_TRACE(std::string(opaque ? "opaque" : "not opaque") + (grabbed ? ", grabbed" : ", shown"));
            QImage window = grabbed ? vcl::test::Grab(*FForm) : vcl::test::Shown(*FForm);
            if (!opaque && grabbed)
                vcl::test::SaveForInspection(window, "paint_panel_on_blue_form");
            EXPECT_EQ(window.pixel(10, 10), panelPixel) << "the panel's corner";
            // At (10, 10) and 120 x 80 the panel covers columns 10 to 129 and rows 10 to 89, so
            // this is its last pixel and (130, 90) is already the form.
            EXPECT_EQ(window.pixel(129, 89), panelPixel) << "the panel's far corner";
            EXPECT_EQ(window.pixel(130, 90), 0xFF0000FFu) << "the form just beyond it";
            EXPECT_EQ(window.pixel(9, 9), 0xFF0000FFu);
        }
    }

    // With the parent's background, the form shows where the panel does not paint.
    FPanel->SetControlStyle(FPanel->ControlStyle() >> csOpaque);
    // The loop ended with the panel opaque, so that style is taken off first; the form's blue can
    // only come through at (60, 50), well inside the panel, when the panel is copied over it.
    FPanel->SetParentBackground(true);
    Settle();
    QImage window = vcl::test::Grab(*FForm);
    EXPECT_EQ(window.pixel(60, 50), 0xFF0000FFu);
}

// Paints red the first time and nothing afterwards, to show what the routine leaves in the
// buffer before Paint runs.
class TPaintOnce : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override
    {
        // From the second call on nothing is drawn, so whatever the buffer then holds was left or
        // erased by PaintWindow, not painted here.
        if (FPainted)
            return;
        FPainted = true;
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(ClientRect());
    }

private:
    bool FPainted = false;
};

// The control's paint routine into an off-screen buffer of the control's size.
GdiPixelBuffer PaintOffScreen(TCustomControl& control, vcl::PaintBuffer& buffer)
{
    // A failed Resize gives null bits, which each caller that reads pixels checks before it does
    // so. On success the result points into `buffer`, so the caller keeps that alive while
    // reading.
    if (!buffer.Resize(control.Width(), control.Height()))
        return {nullptr, 0, 0, 0};
    control.PaintWindow(buffer.Handle());
    return buffer.Pixels();
}

TEST(PaintRoutine, ErasesTheTargetUnlessTheControlIsOpaque)
{
    for (bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque: the last picture stays" : "not opaque: erased to transparent");
        TPaintOnce control(nullptr);
        control.SetBounds(0, 0, 8, 8);
        if (opaque)
            control.SetControlStyle(control.ControlStyle() << csOpaque);
        vcl::PaintBuffer buffer;
        PaintOffScreen(control, buffer);
        // The same buffer is used again at the same size. In the opaque round the red of the first
        // call must survive both this second Resize and PaintWindow; in the other round
        // PaintWindow must clear it to 0.
        GdiPixelBuffer pixels = PaintOffScreen(control, buffer);
        ASSERT_NE(pixels.bits, nullptr);
        std::uint32_t corner = *reinterpret_cast<const std::uint32_t*>(pixels.bits);
        EXPECT_EQ(corner, opaque ? 0xFFFF0000u : 0u);
    }
}

TEST(PaintRoutine, ErasesOnlyTheTargetsOwnPixelsOfAWiderImage)
{
    // A 3 x 2 target in a 5-pixel-wide image, as a control's part of a window's image is.
    std::vector<std::uint32_t> image(5 * 2, 0xFF123456u);
    // Starting one pixel in, with rows 5 * 4 = 20 bytes apart, the target covers columns 1 to 3 of
    // both rows. Columns 0 and 4 keep their fill value unless the erase runs past the target's
    // width.
    HDC target = CreateBufferDC(image.data() + 1, 3, 2, 5 * 4);
    ASSERT_NE(target, nullptr);
    TCustomControl control(nullptr);
    control.SetBounds(0, 0, 3, 2);
    control.PaintWindow(target);
    DeleteDC(target);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(image[row * 5 + column], column >= 1 && column <= 3 ? 0u : 0xFF123456u)
                << "at " << column << "," << row;
}

// The panel's own Paint, straight into its buffer: 40 x 30, pixels probed by hand.
struct PanelProbe {
    const char* name;
    TBevelCut outer;
    bool parentBackground;
    int x, y;
    TColor expected;  // clNone: transparent
};

// In a 40 x 30 panel the last column is 39 and the last row 29. The probe at (1, 1) also pins the
// bevel's width: one pixel in, the panel's colour must already show.
const PanelProbe kPanelProbes[] = {
    {"no bevel: the corner has the colour", bvNone, false, 0, 0, clYellow},
    {"no bevel: the centre has the colour", bvNone, false, 20, 15, clYellow},
    {"raised: lit at the top left", bvRaised, false, 0, 0, clBtnHighlight},
    {"raised: lit along the top", bvRaised, false, 20, 0, clBtnHighlight},
    {"raised: shaded along the bottom", bvRaised, false, 20, 29, clBtnShadow},
    {"raised: shaded along the right", bvRaised, false, 39, 15, clBtnShadow},
    {"raised: the colour inside", bvRaised, false, 1, 1, clYellow},
    {"lowered: shaded at the top left", bvLowered, false, 0, 0, clBtnShadow},
    {"lowered: lit at the bottom right", bvLowered, false, 39, 29, clBtnHighlight},
    {"parent background: nothing painted inside", bvRaised, true, 20, 15, clNone},
};

TEST(PanelPaint, FillsItsColourAndDrawsItsBevel)
{
    for (const PanelProbe& probe : kPanelProbes) {
        SCOPED_TRACE(probe.name);
        TPanel panel(nullptr);
        panel.SetBounds(0, 0, 40, 30);
        panel.SetColor(clYellow);
        panel.SetBevelOuter(probe.outer);
        panel.SetParentBackground(probe.parentBackground);
        vcl::PaintBuffer buffer;
        GdiPixelBuffer pixels = PaintOffScreen(panel, buffer);
        ASSERT_NE(pixels.bits, nullptr);
        // `stride` counts bytes, so the row is found on the byte pointer before the cast, and only
        // then is `x` counted in whole pixels.
        std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(pixels.bits + probe.y * pixels.stride)[probe.x];
        // Resolves system colours such as clBtnShadow to real channels, which are then put in the
        // buffer's order: clYellow, with red and green full, becomes 0xFFFFFF00. For clNone the
        // result is not used.
        COLORREF rgb = ColorToRGB(probe.expected);
        std::uint32_t expected = probe.expected == clNone
            ? 0u
            : 0xFF000000u | (GetRValue(rgb) << 16) | (GetGValue(rgb) << 8) | GetBValue(rgb);
        EXPECT_EQ(pixel, expected);
    }
}

TEST(PanelPaint, DrawsItsCaptionInTheMiddle)
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 60, 30);
    // A bevel would leave non-white pixels along the edges, and the loop below would count them as
    // ink outside the middle.
    panel.SetBevelOuter(bvNone);
    panel.SetParentBackground(false);
    panel.SetColor(clWhite);
    panel.Font()->SetColor(clBlack);
    panel.SetCaption(u"WW");
    vcl::PaintBuffer buffer;
    GdiPixelBuffer pixels = PaintOffScreen(panel, buffer);
    ASSERT_NE(pixels.bits, nullptr);
    auto row = [&](int y) { return reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride); };
    int inked = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (row(y)[x] != 0xFFFFFFFFu) {
                // Any pixel that is not pure white counts, the blended edges of smoothed letters
                // included. Ink is allowed in columns 11 to 49 and rows 5 to 25, around the centre
                // of the 60 x 30 panel.
                ++inked;
                EXPECT_TRUE(x > 10 && x < 50 && y > 4 && y < 26) << "ink at " << x << "," << y;
            }
    // Without this a panel that drew no caption would pass, since the position check runs only for
    // inked pixels.
    EXPECT_GT(inked, 10);
}

}  // namespace
