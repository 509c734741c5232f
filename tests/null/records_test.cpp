// What the widget layer asks of its windows, as the null backend records it: the protocol every
// backend gets from the layer alike (a child window shows only once it has a parent's window),
// and the facts each window is told.

#include <gtest/gtest.h>

#include <widget_test_support.h>

#include "backends/null/painted_peer.h"
#include "backends/null/timer_peer.h"
#include "backends/null/track_bar_peer.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"

namespace {

using vcl::null::TrackBarKey;
using vcl::test::RecordOf;

// The cast to a reference throws std::bad_cast when the window is of another kind. The trackbar
// must already have a window, since the pointer is dereferenced without a check.
vcl::null::TrackBarWindowPeer& PeerOf(const TTrackBar& trackBar)
{
    return dynamic_cast<vcl::null::TrackBarWindowPeer&>(*trackBar.Peer());
}

TEST(NullRecords, AChildWindowShowsOnlyOnceItHasAParentsWindow)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 200);
    auto* panel = new TPanel(form.get());
    EXPECT_FALSE(RecordOf(*panel).visible) << "no parent: it would be a top-level window of its own";
    EXPECT_EQ(RecordOf(*panel).parent, nullptr);
    panel->SetParent(form.get());
    // Nothing called Show: setting the parent is enough, because the control was visible all along
    // and only its window was held back.
    EXPECT_TRUE(RecordOf(*panel).visible);
    EXPECT_EQ(RecordOf(*panel).parent, &RecordOf(*form));
    panel->Hide();
    EXPECT_FALSE(RecordOf(*panel).visible);
    // Shown again first, so that the false after SetParent(nullptr) can only come from losing the
    // parent and not from the Hide above.
    panel->Show();
    panel->SetParent(nullptr);
    EXPECT_FALSE(RecordOf(*panel).visible);
    EXPECT_TRUE(panel->Visible()) << "the control itself stays visible";
    EXPECT_TRUE(RecordOf(*form).visible) << "a form needs no parent";
    delete panel;
}

TEST(NullRecords, EachWindowIsToldItsControlsFacts)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 200);
    form->SetCaption(u"Shear");
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetCaption(u"X");
    // The label spans 16 to 29 down, inside the slider's 10 to 36, and ends at 50 across, left of
    // the slider's 60. That puts it before the slider on the same row, which the accessible name
    // below depends on.
    label->SetBounds(10, 16, 40, 13);
    auto* track = new TTrackBar(form.get());
    track->SetParent(form.get());
    track->SetBounds(60, 10, 200, 26);
    track->SetMin(-300);
    track->SetMax(300);
    track->SetPosition(75);
    // The divisor does not rescale what is recorded: the position stays 75 and the range -300 to
    // 300, with the 100 kept beside them.
    track->SetAccessibleValueDivisor(100);

    EXPECT_EQ(RecordOf(*form).caption, u"Shear");
    EXPECT_EQ(RecordOf(*form).accessibleName, u"Shear");
    EXPECT_TRUE(RecordOf(*form).frameCreated);
    EXPECT_EQ(RecordOf(*label).caption, u"X");
    EXPECT_EQ(RecordOf(*label).role, arStaticText);
    const vcl::null::PeerRecord& slider = RecordOf(*track);
    EXPECT_EQ(slider.bounds, Bounds(60, 10, 200, 26));
    EXPECT_EQ(slider.min, -300);
    EXPECT_EQ(slider.max, 300);
    EXPECT_EQ(slider.position, 75);
    EXPECT_EQ(slider.valueDivisor, 100);
    EXPECT_TRUE(slider.tabStop);
    EXPECT_EQ(slider.role, arSlider);
    EXPECT_EQ(slider.accessibleName, u"X") << "named by the label before it on its row";
    EXPECT_EQ(slider.accessibleLabel, &RecordOf(*label));
}

TEST(NullRecords, RepaintRequestsMergeIntoOnePaintAndTheDescriptionIsAskedForOnceTheySettle)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 200);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    vcl::test::Settle();
    // Showing the form may already have painted the panel and asked for its description, so both
    // counts are taken after settling and compared by difference.
    const int paints = RecordOf(*panel).paints;
    const int checks = RecordOf(*panel).descriptionChecks;
    panel->Invalidate();
    panel->Invalidate();
    // This counts the requests still waiting for a paint, not all those ever made: two calls give
    // 2, and the single paint below brings it back to 0.
    EXPECT_EQ(RecordOf(*panel).invalidations, 2);
    vcl::test::Settle();
    EXPECT_EQ(RecordOf(*panel).invalidations, 0);
    EXPECT_EQ(RecordOf(*panel).paints, paints + 1);
    EXPECT_EQ(RecordOf(*panel).descriptionChecks, checks) << "not at each request";
    vcl::test::SettleDescriptions();
    EXPECT_EQ(RecordOf(*panel).descriptionChecks, checks + 1);
}

// A held key's first repeat comes only after the keyboard's repeat delay, later than the
// settling time: while a key is down on any trackbar, a pause in the changes settles nothing.
TEST(NullRecords, DescriptionsSettleOnlyOnceNoKeyIsHeldDown)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 200);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* first = new TTrackBar(form.get());
    first->SetParent(form.get());
    auto* second = new TTrackBar(form.get());
    second->SetParent(form.get());
    vcl::test::SettleDescriptions();
    const int checks = RecordOf(*panel).descriptionChecks;
    // Reads the record afresh at each call, so it gives the checks made since the baseline above.
    auto checked = [&] { return RecordOf(*panel).descriptionChecks - checks; };

    PeerOf(*first).KeyDown(TrackBarKey::Right);
    panel->Invalidate();
    vcl::test::SettleDescriptions();
    EXPECT_EQ(checked(), 0) << "the key is down";
    PeerOf(*first).KeyDown(TrackBarKey::Right);  // its auto-repeat
    panel->Invalidate();
    // Pressed before the first trackbar's key is released, so that at no moment in between are all
    // keys up.
    PeerOf(*second).KeyDown(TrackBarKey::Left);
    vcl::test::SettleDescriptions();
    PeerOf(*first).KeyUp(TrackBarKey::Right);
    EXPECT_EQ(checked(), 0) << "a key is down on the other trackbar";
    // No Settle follows: the settling time ran out while the keys were down, so the release itself
    // must bring the one check that was put off, however many changes waited for it.
    PeerOf(*second).KeyUp(TrackBarKey::Left);
    EXPECT_EQ(checked(), 1) << "the last key came up long after the last change";

    // A change while a key is down waits the settling time again once the key comes up.
    PeerOf(*first).KeyDown(TrackBarKey::Right);
    panel->Invalidate();
    // Here no timer has elapsed since the change, so the release alone brings no check and the
    // count stays at 1 until SettleDescriptions.
    PeerOf(*first).KeyUp(TrackBarKey::Right);
    EXPECT_EQ(checked(), 1);
    vcl::test::SettleDescriptions();
    EXPECT_EQ(checked(), 2);

    // A trackbar that goes while its key is down lets go of it.
    PeerOf(*second).KeyDown(TrackBarKey::Left);
    panel->Invalidate();
    vcl::null::ElapseTimers();
    EXPECT_EQ(checked(), 2);
    // The settling time has passed with only this key holding the check back, so destroying the
    // trackbar has to act as a release at once, taking the count from 2 to 3. The form is still
    // alive and goes later, at the end of the scope.
    delete second;
    EXPECT_EQ(checked(), 3);
}

TEST(NullRecords, APaintedWindowKeepsEachPictureInAnImageOfItsSize)
{
    std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 200);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    // Without a bevel or the parent's background, the panel's own colour reaches its edges, which
    // the corner pixel below relies on.
    panel->SetBevelOuter(bvNone);
    panel->SetParentBackground(false);
    panel->SetColor(clYellow);
    auto* window = dynamic_cast<vcl::null::PaintedPeer*>(panel->Peer());
    ASSERT_NE(window, nullptr);
    // The second size is smaller both ways, so an image kept from the first pass would show up as
    // 40 by 30 instead of 25 by 12.
    for (TRect bounds : {Bounds(10, 10, 40, 30), Bounds(3, 4, 25, 12)}) {
        SCOPED_TRACE(bounds.Width());
        panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        panel->Invalidate();
        vcl::test::Settle();
        const GdiPixelBuffer picture = window->LastPicture();
        ASSERT_NE(picture.bits, nullptr);
        EXPECT_EQ(picture.width, bounds.Width());
        EXPECT_EQ(picture.height, bounds.Height());
        // The stride is in bytes, so the row is found before the cast to 32-bit pixels. For the 25
        // by 12 panel this is row 11, and the pixel read is column 24. Yellow is expected there as
        // full alpha, red and green with no blue.
        const auto* lastRow
            = reinterpret_cast<const std::uint32_t*>(picture.bits + (picture.height - 1) * picture.stride);
        EXPECT_EQ(lastRow[picture.width - 1], 0xFFFFFF00u) << "the far corner has the panel's colour";
    }
}

}  // namespace
