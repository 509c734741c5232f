// The trackbar: its position rules, OnChange, and the real slider's mouse (its keys: track_bar_keys_test.cpp).

#include <gtest/gtest.h>

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "track_bar.h"
#include "widget_test_support.h"

namespace {

using vcl::test::Settle;
using vcl::test::WidgetOf;

// Counts OnChange and records the position each time, as a form's handler would see it.
class ChangeRecorder : public TObject {
public:
    // The handler reads Position while OnChange is running, so an entry shows that the position
    // had already moved when the event was raised.
    std::vector<int> Positions;
    void Changed(TObject* Sender) { Positions.push_back(static_cast<TTrackBar*>(Sender)->Position()); }
};

// The cast is unchecked and relies on the trackbar's widget being a QSlider. WidgetOf throws when
// there is no widget, so the reference is never null.
QSlider& SliderOf(const TTrackBar& track) { return static_cast<QSlider&>(WidgetOf(track)); }

// One setter call. A case's steps run in order, and the order matters: raising Min before or after
// a move can give different changes.
struct Step {
    enum {
        Min,
        Max,
        Position
    } what;
    int value;
};

struct RangeCase {
    const char* name;
    std::vector<Step> steps;  // from the defaults: 0..10 at 0
    int min, max, position;
    std::vector<int> changes;  // the positions OnChange saw
};

// Moving one end past the other drags both the other end and the position. From 0..10 at 0,
// SetMin(20) gives 20..20 at 20, and OnChange sees the single change {20}.
const RangeCase kRangeCases[] = {
    {"the same position again: no change", {{Step::Position, 0}}, 0, 10, 0, {}},
    {"a new position: one change", {{Step::Position, 4}, {Step::Position, 4}}, 0, 10, 4, {4}},
    {"beyond Max: clamped to Max", {{Step::Position, 50}}, 0, 10, 10, {10}},
    {"below Min at Min: clamped, so no change", {{Step::Position, -5}}, 0, 10, 0, {}},
    {"Min raised past the position moves it", {{Step::Position, 3}, {Step::Min, 5}}, 5, 10, 5, {3, 5}},
    {"Max lowered past the position moves it", {{Step::Position, 8}, {Step::Max, 6}}, 0, 6, 6, {8, 6}},
    {"Min above Max takes Max along", {{Step::Min, 20}}, 20, 20, 20, {20}},
    {"Max below Min takes Min along", {{Step::Max, -5}}, -5, -5, -5, {-5}},
    {"-300..300 at 0, Min first: nothing changes", {{Step::Min, -300}, {Step::Max, 300}, {Step::Position, 0}}, -300,
        300, 0, {}},
    {"a wider range keeps the position", {{Step::Position, 10}, {Step::Min, -300}, {Step::Max, 300}}, -300, 300, 10,
        {10}},
};

TEST(TrackBarRange, ThePositionStaysInTheRangeAndEveryRealChangeIsReportedOnce)
{
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.name);
        // A new trackbar for each case, so the steps start from the default range and no change
        // carries over from the case before.
        TTrackBar track(nullptr);
        ChangeRecorder recorder;
        track.SetOnChange(TNotifyEvent(&recorder, &ChangeRecorder::Changed));
        for (const Step& step : c.steps) {
            if (step.what == Step::Min)
                track.SetMin(step.value);
            else if (step.what == Step::Max)
                track.SetMax(step.value);
            else
                track.SetPosition(step.value);
        }
        EXPECT_EQ(track.Min(), c.min);
        EXPECT_EQ(track.Max(), c.max);
        EXPECT_EQ(track.Position(), c.position);
        // Comparing the whole list catches a missing report, a doubled one and a wrong order,
        // which a plain count would not.
        EXPECT_EQ(recorder.Positions, c.changes);
        // The slider shows the same range and value, and setting them raised nothing more.
        QSlider& slider = SliderOf(track);
        EXPECT_EQ(slider.minimum(), c.min);
        EXPECT_EQ(slider.maximum(), c.max);
        EXPECT_EQ(slider.value(), c.position);
    }
}

TEST(TrackBarDefaults, AreThoseOfTheClassLibrary)
{
    // The trackbar has no owner, parent or shown form, yet its slider can already be read: the
    // defaults must reach the widget without a window on screen.
    TTrackBar track(nullptr);
    EXPECT_EQ(track.Min(), 0);
    EXPECT_EQ(track.Max(), 10);
    EXPECT_EQ(track.LineSize(), 1);
    EXPECT_EQ(track.PageSize(), 2);
    EXPECT_EQ(track.ThumbLength(), 20);
    EXPECT_EQ(track.Orientation(), trHorizontal);
    EXPECT_EQ(track.TickStyle(), tsAuto);
    EXPECT_TRUE(track.ShowSelRange());
    EXPECT_TRUE(track.TabStop());
    QSlider& slider = SliderOf(track);
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(slider.tickInterval(), 1);
    track.SetTickStyle(tsNone);
    EXPECT_EQ(slider.tickPosition(), QSlider::NoTicks);
}

struct TickCase {
    const char* name;
    TTickStyle style;
    TTickMark marks;
    int frequency;
    int min, max;  // set after the ticks
    QSlider::TickPosition position;
    // Not checked for tsNone, where no ticks are drawn, so the value in that row has no effect.
    int interval;
};

// With tsManual the interval is the width of the range, so only the two ends get a tick, and the
// frequency is ignored: -300..300 gives 600. A range of one position would give 0, and 1 is
// expected instead.
const TickCase kTickCases[] = {
    {"none", tsNone, tmBoth, 5, 0, 10, QSlider::NoTicks, 1},
    {"auto below, every 5", tsAuto, tmBottomRight, 5, 0, 10, QSlider::TicksBelow, 5},
    {"auto above", tsAuto, tmTopLeft, 1, 0, 10, QSlider::TicksAbove, 1},
    {"auto on both sides", tsAuto, tmBoth, 1, 0, 10, QSlider::TicksBothSides, 1},
    {"manual: the two ends of the first range", tsManual, tmBottomRight, 5, 0, 10, QSlider::TicksBelow, 10},
    {"manual: the ends follow a new range", tsManual, tmBottomRight, 5, -300, 300, QSlider::TicksBelow, 600},
    {"manual over one position: interval 1", tsManual, tmTopLeft, 1, 4, 4, QSlider::TicksAbove, 1},
};

TEST(TrackBarTicks, StyleMarksAndFrequencyGiveTheSlidersTicks)
{
    for (const TickCase& c : kTickCases) {
        SCOPED_TRACE(c.name);
        TTrackBar track(nullptr);
        track.SetTickStyle(c.style);
        track.SetTickMarks(c.marks);
        track.SetFrequency(c.frequency);
        // The range comes after the style and frequency, so the manual rows pass only if the
        // interval is worked out again when Min or Max changes.
        track.SetMin(c.min);
        track.SetMax(c.max);
        QSlider& slider = SliderOf(track);
        EXPECT_EQ(slider.tickPosition(), c.position);
        if (c.style != tsNone) {
            EXPECT_EQ(slider.tickInterval(), c.interval);
        }
    }
}

// A shown trackbar over -10..10 at 0, LineSize 3, PageSize 7 (distinct, so each input's step
// shows which size it used).
class TrackBarInput : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = vcl::test::ShowForm(300, 100);
        // The form is the trackbar's owner and frees it, so FTrack is a plain pointer that is
        // valid only while FForm lives.
        FTrack = new TTrackBar(FForm.get());
        FTrack->SetParent(FForm.get());
        FTrack->SetBounds(10, 10, 251, 26);
        FTrack->SetTickStyle(tsNone);
        FTrack->SetMin(-10);
        FTrack->SetMax(10);
        FTrack->SetLineSize(3);
        FTrack->SetPageSize(7);
        // Attached after the range and sizes are set, so the recorder starts each test empty and
        // holds only what the input causes.
        FTrack->SetOnChange(TNotifyEvent(&FRecorder, &ChangeRecorder::Changed));
        Settle();
    }

    QSlider& Slider() { return SliderOf(*FTrack); }

    // The centre of the slider's handle on screen.
    QPoint HandleCentre()
    {
        // QSlider's own initStyleOption is protected, so the option is filled from the public
        // getters. The style places the handle from the range, slider position and orientation
        // given here; a field left out could put the centre in the wrong place.
        QStyleOptionSlider option;
        option.initFrom(&Slider());
        option.orientation = Slider().orientation();
        option.minimum = Slider().minimum();
        option.maximum = Slider().maximum();
        option.sliderPosition = Slider().sliderPosition();
        option.sliderValue = Slider().value();
        option.singleStep = Slider().singleStep();
        option.pageStep = Slider().pageStep();
        option.tickPosition = Slider().tickPosition();
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return Slider()
            .style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &Slider())
            .center();
    }

    std::unique_ptr<TForm> FForm;
    TTrackBar* FTrack = nullptr;
    ChangeRecorder FRecorder;
};

TEST_F(TrackBarInput, AClickBesideTheThumbMovesOnePageTowardsIt)
{
    // Both points are worked out with the thumb in the middle, at 0, and lie 4 pixels from the
    // slider's ends, clear of the handle. The first click goes from 0 to 7, the second from 7 back
    // to 0.
    QPoint handle = HandleCentre();
    QPoint right(Slider().width() - 4, handle.y());
    QPoint left(4, handle.y());
    QTest::mouseClick(&Slider(), Qt::LeftButton, {}, right);
    EXPECT_EQ(FTrack->Position(), 7);
    QTest::mouseClick(&Slider(), Qt::LeftButton, {}, left);
    EXPECT_EQ(FTrack->Position(), 0);
    EXPECT_EQ(FRecorder.Positions, (std::vector<int> {7, 0}));
}

// The slider's pending repeat is protected; a member pointer taken through a subclass reads it.
QAbstractSlider::SliderAction RepeatActionOf(const QSlider& slider)
{
    struct Reader : QSlider {
        using QAbstractSlider::repeatAction;
    };
    // The pointer's type is a member of QAbstractSlider, not of Reader, so it applies to a plain
    // QSlider without casting it to a class it is not.
    return (slider.*&Reader::repeatAction)();
}

TEST_F(TrackBarInput, HoldingTheButtonBesideTheThumbRepeatsThePageStep)
{
    // Paging stops once the thumb reaches the pointer. Over 600 positions with a page of 2, the
    // thumb is still far from it at 8, so the repeat has room to go on. The position stays 0 here,
    // so nothing is recorded yet.
    FTrack->SetMin(-300);
    FTrack->SetMax(300);
    FTrack->SetPageSize(2);
    Settle();
    QPoint far(Slider().width() - 4, HandleCentre().y());
    QTest::mousePress(&Slider(), Qt::LeftButton, {}, far);
    EXPECT_EQ(FTrack->Position(), 2) << "the first step comes with the press";
    // The toolkit repeats after a delay, one page at a time, while the button stays down.
    QTRY_VERIFY_WITH_TIMEOUT(FTrack->Position() >= 8, 10000);
    QTest::mouseRelease(&Slider(), Qt::LeftButton, {}, far);
    // Read after the release, since the number of repeats depends on timing; only its staying the
    // same can be checked.
    int released = FTrack->Position();
    EXPECT_EQ(RepeatActionOf(Slider()), QAbstractSlider::SliderNoAction) << "the repeat stops with the release";
    Settle();
    EXPECT_EQ(FTrack->Position(), released) << "no more steps once released";
    // The steps must read 2, 4, 6, 8 and so on: entry 0 is 2 and entry 3 is 8. A skipped, doubled
    // or larger step breaks the sequence.
    for (std::size_t i = 0; i < FRecorder.Positions.size(); ++i)
        EXPECT_EQ(FRecorder.Positions[i], 2 * int(i + 1));
}

TEST_F(TrackBarInput, DraggingTheThumbMovesThePositionAndReportsEachChange)
{
    // The press must land on the handle itself, or the slider would page instead of drag.
    QPoint from = HandleCentre();
    QPoint to(Slider().width() - 1, from.y());
    QTest::mousePress(&Slider(), Qt::LeftButton, {}, from);
    // Four moves at a quarter of the way each, the last exactly at the far edge. The handle's
    // centre cannot get that far, so the position ends at Max.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&Slider(), from + (to - from) * step / 4);
    QTest::mouseRelease(&Slider(), Qt::LeftButton, {}, to);
    EXPECT_EQ(FTrack->Position(), 10);
    // Stops the test here when nothing was reported, since back() on an empty vector is undefined.
    ASSERT_FALSE(FRecorder.Positions.empty());
    EXPECT_EQ(FRecorder.Positions.back(), 10);
    for (std::size_t i = 1; i < FRecorder.Positions.size(); ++i)
        EXPECT_GT(FRecorder.Positions[i], FRecorder.Positions[i - 1]) << "each report is a real change";
}

// One notch scrolls the toolkit's wheelScrollLines lines, but never more than a page.
TEST_F(TrackBarInput, TheWheelMovesByLinesAsTheToolkitScrolls)
{
    // The handle is located anew for each turn because the thumb has moved. sendEvent delivers the
    // event before it returns, so the position can be checked at once.
    auto turn = [this](int delta) {
        QPoint at = HandleCentre();
        QWheelEvent wheel(
            at, Slider().mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Slider(), &wheel);
    };
    // One notch is a delta of 120. With wheelScrollLines at 3, it would be 3 * 3 = 9 positions,
    // cut to the page of 7; with 2 it is 6.
    int notch = std::min(3 * QApplication::wheelScrollLines(), 7);
    turn(120);
    EXPECT_EQ(FTrack->Position(), notch);
    FTrack->SetPosition(0);
    FTrack->SetPageSize(2);
    turn(-120);
    EXPECT_EQ(FTrack->Position(), -2) << "bounded by the page";
    // The 0 in the middle comes from SetPosition above: a change made from code is reported just
    // as the wheel's are.
    EXPECT_EQ(FRecorder.Positions, (std::vector<int> {notch, 0, -2}));
}

}  // namespace
