// What every widget backend must report back to the widget layer for the calls it gets, and
// what its windows must show for them: one table, run on the null backend, on Qt and on the
// Win32 backend under Wine. Each row is a call the layer (or the user, through the backend)
// makes, and what the layer must see afterwards, read from the controls, and what the user
// sees, read back from the backend's own windows (widget_test_helpers.h).

#include <gtest/gtest.h>

#include <widget_test_support.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "custom_control.h"
#include "form.h"
#include "label.h"
#include "object.h"
#include "track_bar.h"

namespace {

using vcl::test::Key;
using vcl::test::Settle;
using vcl::test::ShownLabelOf;
using vcl::test::ShownTrackBarOf;
using vcl::test::ShownWindowOf;

// Counts the size changes the layer announces, which shows whether a backend reports the layer's
// own resize back as a second one. The call still goes on to TForm, so the form behaves as it
// would without the counter.
class TCountingForm final : public TForm {
public:
    using TForm::TForm;
    int clientSizeChanges = 0;

protected:
    void ClientSizeChanged() override
    {
        ++clientSizeChanges;
        TForm::ClientSizeChanged();
    }
};

// Draws nothing, because the table asks only how often Paint is called.
class TCountingPainted final : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override { ++paints; }
};

// Counts a trackbar's OnChange.
class TChangeCounter final : public TObject {
public:
    // The sender is ignored: both trackbars share this counter, so a row sees the total number of
    // changes and not which trackbar made them.
    void Changed(TObject*) { ++count; }
    int count = 0;
};

// A shown form of client size 300 x 200 holding two trackbars (0..10, without tick marks), a
// label and a painted control anchored on every side.
struct ContractWindow {
    ContractWindow()
    {
        form->SetClientWidth(300);
        form->SetClientHeight(200);
        // Both trackbars start alike, at position 0 in 0..10, and the rows' expected numbers build
        // on that.
        for (TTrackBar* track : {first, second}) {
            track->SetParent(form.get());
            track->SetMax(10);
            track->SetTickStyle(tsNone);
            track->SetOnChange(TNotifyEvent(&changes, &TChangeCounter::Changed));
        }
        // Only the top is set. Left, width and height keep their defaults, which is why the first
        // row reads them from the control and not from constants.
        second->SetTop(50);
        label->SetParent(form.get());
        label->SetBounds(200, 10, 80, 20);
        painted->SetParent(form.get());
        painted->SetBounds(10, 100, 280, 90);
        // Inside the 300 x 200 client area, the bounds (10, 100, 280, 90) leave 10 on the right
        // and 10 at the bottom. Anchored on every side, the control keeps these margins and
        // changes its size with the form, so later rows can work out its width as the client width
        // less 20.
        painted->SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);
        vcl::test::ShowAndExpose(*form);
        // Set to zero only after the form is shown, so that the resizing, painting and setting up
        // above do not count as effects of a row's call.
        form->clientSizeChanges = 0;
        painted->paints = 0;
        changes.count = 0;
    }

    // Declared before the controls because their initialisers use form.get(), and members are
    // initialised in the order of declaration.
    std::unique_ptr<TCountingForm> form = std::make_unique<TCountingForm>(nullptr);
    TTrackBar* first = new TTrackBar(form.get());
    TTrackBar* second = new TTrackBar(form.get());
    TLabel* label = new TLabel(form.get());
    TCountingPainted* painted = new TCountingPainted(form.get());
    TChangeCounter changes;
};

// One row of the table. The two texts serve only the failure trace; act makes the call on a new
// window, and check reads the outcome through a const reference.
struct ContractCase {
    const char* call;
    const char* reported;
    // May hold expectations of its own, where a state between two calls matters or the call itself
    // returns a result.
    std::function<void(ContractWindow&)> act;
    std::function<void(const ContractWindow&)> check;
};

// The trackbar shows tick marks on these sides, this many positions apart.
void ExpectTicks(const TTrackBar& track, std::optional<TTickMark> sides, int interval)
{
    vcl::test::ShownTrackBar shown = ShownTrackBarOf(track);
    // A trackbar without tick marks is expected as std::nullopt with an interval of 0.
    EXPECT_EQ(shown.tickSides, sides);
    EXPECT_EQ(shown.tickInterval, interval);
}

// Each row starts from the state ContractWindow sets up, so rows do not depend on their order and
// a new one can go anywhere.
const ContractCase kContract[] = {
    {"a shown form", "its windows shown where the controls are, with their settings", [](ContractWindow&) {},
        [](const ContractWindow& w) {
            EXPECT_EQ(ShownWindowOf(*w.form).bounds, Bounds(0, 0, 300, 200)) << "the client area";
            EXPECT_TRUE(ShownWindowOf(*w.form).visible);
            vcl::test::ShownWindow second = ShownWindowOf(*w.second);
            EXPECT_EQ(second.bounds, Bounds(w.second->Left(), 50, w.second->Width(), w.second->Height()));
            EXPECT_TRUE(second.visible);
            vcl::test::ShownTrackBar track = ShownTrackBarOf(*w.second);
            EXPECT_EQ(track.min, 0);
            EXPECT_EQ(track.max, 10);
            EXPECT_EQ(track.position, 0);
            // Compared with the control's own values, since the set-up leaves the line and page
            // sizes at their defaults.
            EXPECT_EQ(track.lineSize, w.second->LineSize());
            EXPECT_EQ(track.pageSize, w.second->PageSize());
            EXPECT_EQ(track.orientation, trHorizontal);
            EXPECT_TRUE(track.minFirst);
            EXPECT_EQ(track.tickSides, std::nullopt);
        }},
    {"a key on a trackbar", "the position it moved to, once",
        [](ContractWindow& w) { vcl::test::PressKey(*w.first, Key::Right); },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.first->Position(), 1);
            EXPECT_EQ(ShownTrackBarOf(*w.first).position, 1);
            // One key press must give one OnChange: a backend that reported the move twice, or not
            // at all, would show here.
            EXPECT_EQ(w.changes.count, 1);
        }},
    {"a key that cannot move the trackbar", "nothing",
        [](ContractWindow& w) { vcl::test::PressKey(*w.first, Key::Home); },
        [](const ContractWindow& w) {
            // The position is already at Min, so Home has nowhere to go and must not raise
            // OnChange.
            EXPECT_EQ(w.first->Position(), 0);
            EXPECT_EQ(w.changes.count, 0);
        }},
    {"a position set by code", "nothing beyond the code's own change",
        [](ContractWindow& w) {
            w.second->SetPosition(7);
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.second->Position(), 7);
            EXPECT_EQ(ShownTrackBarOf(*w.second).position, 7);
            // The one change comes from SetPosition itself. A backend that reported the new
            // position back as if the user had moved it could raise the count to 2.
            EXPECT_EQ(w.changes.count, 1);
        }},
    {"a range set by code", "nothing; the window shows the range and the position in it",
        [](ContractWindow& w) {
            w.first->SetMin(-300);
            w.first->SetMax(300);
            // Set last, because -75 lies outside the 0..10 the trackbar starts with and fits only
            // once the range has been widened.
            w.first->SetPosition(-75);
            Settle();
        },
        [](const ContractWindow& w) {
            vcl::test::ShownTrackBar shown = ShownTrackBarOf(*w.first);
            EXPECT_EQ(shown.min, -300);
            EXPECT_EQ(shown.max, 300);
            EXPECT_EQ(shown.position, -75);
        }},
    {"a Max set below the position", "the position, clamped by the layer, shown at the new Max",
        [](ContractWindow& w) {
            // 9 fits while Max is still 10. Lowering Max to 4 must then pull the position down to
            // 4, both in the control and in its window.
            w.first->SetPosition(9);
            w.first->SetMax(4);
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.first->Position(), 4);
            EXPECT_EQ(ShownTrackBarOf(*w.first).max, 4);
            EXPECT_EQ(ShownTrackBarOf(*w.first).position, 4);
        }},
    {"line and page sizes", "nothing; the window steps by them",
        [](ContractWindow& w) {
            w.first->SetLineSize(3);
            w.first->SetPageSize(4);
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_EQ(ShownTrackBarOf(*w.first).lineSize, 3);
            EXPECT_EQ(ShownTrackBarOf(*w.first).pageSize, 4);
        }},
    {"automatic tick marks below, every Frequency positions", "tick marks 5 apart, below",
        [](ContractWindow& w) {
            // Side and frequency are set while the style is still tsNone, so switching to tsAuto
            // has to bring the window both settings made before it.
            w.first->SetTickMarks(tmBottomRight);
            w.first->SetFrequency(5);
            w.first->SetTickStyle(tsAuto);
            Settle();
        },
        [](const ContractWindow& w) { ExpectTicks(*w.first, tmBottomRight, 5); }},
    {"automatic tick marks on both sides, then a new range", "tick marks 2 apart, on both sides",
        [](ContractWindow& w) {
            w.first->SetTickStyle(tsAuto);
            w.first->SetTickMarks(tmBoth);
            w.first->SetFrequency(2);
            // The range grows after the tick marks are on, and they must stay 2 apart over the new
            // range.
            w.first->SetMax(20);
            Settle();
        },
        [](const ContractWindow& w) { ExpectTicks(*w.first, tmBoth, 2); }},
    {"manual tick marks above, then a new range", "tick marks at the ends of the new range only",
        [](ContractWindow& w) {
            w.first->SetTickStyle(tsManual);
            w.first->SetTickMarks(tmTopLeft);
            w.first->SetFrequency(2);
            // With tsManual the frequency of 2 has no effect. Only the ends are marked, so the
            // interval is the length of the new range, 10 - (-5) = 15.
            w.first->SetMin(-5);
            Settle();
        },
        [](const ContractWindow& w) { ExpectTicks(*w.first, tmTopLeft, 15); }},
    {"tick marks taken away", "none",
        [](ContractWindow& w) {
            // Turned on first so that there is something to take away; the set-up already has
            // tsNone, and setting that alone would prove little.
            w.first->SetTickStyle(tsAuto);
            w.first->SetTickStyle(tsNone);
            Settle();
        },
        [](const ContractWindow& w) { ExpectTicks(*w.first, std::nullopt, 0); }},
    {"a vertical trackbar", "an upright window with Min at the top",
        [](ContractWindow& w) {
            w.first->SetOrientation(trVertical);
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_EQ(ShownTrackBarOf(*w.first).orientation, trVertical);
            EXPECT_TRUE(ShownTrackBarOf(*w.first).minFirst);
        }},
    {"bounds set by code", "nothing; the window stands there in its parent",
        [](ContractWindow& w) {
            w.second->SetBounds(20, 60, 150, 40);
            Settle();
        },
        [](const ContractWindow& w) { EXPECT_EQ(ShownWindowOf(*w.second).bounds, Bounds(20, 60, 150, 40)); }},
    {"a control hidden and a form hidden", "its window hidden, and then every window",
        [](ContractWindow& w) {
            w.second->SetVisible(false);
            Settle();
            // Checked between the two calls, because once the form is hidden as well, the two
            // trackbars can no longer be told apart.
            EXPECT_FALSE(ShownWindowOf(*w.second).visible);
            EXPECT_TRUE(ShownWindowOf(*w.first).visible);
            w.form->Hide();
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_FALSE(ShownWindowOf(*w.form).visible);
            // The first trackbar was not hidden itself; its window must go out of sight along with
            // the form's.
            EXPECT_FALSE(ShownWindowOf(*w.first).visible);
        }},
    {"a caption for the form", "its window's title",
        [](ContractWindow& w) {
            w.form->SetCaption(u"シアー Shear");
            Settle();
        },
        [](const ContractWindow& w) { EXPECT_EQ(ShownWindowOf(*w.form).caption, u"シアー Shear"); }},
    {"a label's caption and font", "the caption drawn in that face, at that height",
        [](ContractWindow& w) {
            w.label->SetCaption(u"X 成分");
            w.label->Font()->SetName(u"DejaVu Sans");
            // A negative height follows the Windows font convention, measuring the characters and
            // not the whole cell, so the sign has to come back from the window too.
            w.label->Font()->SetHeight(-15);
            Settle();
        },
        [](const ContractWindow& w) {
            vcl::test::ShownLabel shown = ShownLabelOf(*w.label);
            EXPECT_EQ(shown.caption, u"X 成分");
            EXPECT_EQ(shown.fontName, u"DejaVu Sans");
            EXPECT_EQ(shown.fontHeight, -15);
        }},
    {"the focus given to a trackbar", "that it has the focus, and the other not",
        [](ContractWindow& w) {
            w.second->SetFocus();
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_TRUE(w.second->Focused());
            // The focus belongs to one control at a time, so the other trackbar is checked as
            // well.
            EXPECT_FALSE(w.first->Focused());
        }},
    {"the form's own bounds", "no move or resize of its own: the form keeps what it set",
        [](ContractWindow& w) {
            w.form->SetClientWidth(320);
            w.form->SetClientHeight(240);
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.form->ClientWidth(), 320);
            EXPECT_EQ(w.form->ClientHeight(), 240);
            EXPECT_EQ(w.form->clientSizeChanges, 2);  // one for each call, none echoed
            // The anchors follow a size set by code as they do one set by the user: 320 less the
            // two margins of 10.
            EXPECT_EQ(w.painted->Width(), 300);
            EXPECT_EQ(ShownWindowOf(*w.form).bounds, Bounds(0, 0, 320, 240));
        }},
    {"a resize by the user", "the new client size, which the anchored control follows",
        [](ContractWindow& w) { vcl::test::ResizeByUser(*w.form, 400, 250); },
        [](const ContractWindow& w) {
            // Here the change starts in the window and must reach the form, the opposite direction
            // to the row before.
            EXPECT_EQ(w.form->ClientWidth(), 400);
            EXPECT_EQ(w.form->ClientHeight(), 250);
            EXPECT_EQ(w.painted->Width(), 380);
            // The top stays at 100 and the bottom margin at 10, so the height is 250 - 110 = 140.
            EXPECT_EQ(w.painted->Height(), 140);
            EXPECT_EQ(ShownWindowOf(*w.form).bounds, Bounds(0, 0, 400, 250));
            EXPECT_EQ(ShownWindowOf(*w.painted).bounds, Bounds(10, 100, 380, 140));
        }},
    {"the close box", "the request, which the form grants by hiding itself",
        [](ContractWindow& w) { EXPECT_TRUE(vcl::test::RequestClose(*w.form)); },
        [](const ContractWindow& w) { EXPECT_FALSE(w.form->Visible()); }},
    {"three repaint requests before the toolkit gets to them", "one paint",
        [](ContractWindow& w) {
            // Nothing settles between the requests, so all three are waiting together and have to
            // be merged into one paint.
            for (int i = 0; i < 3; ++i)
                w.painted->Invalidate();
            Settle();
        },
        [](const ContractWindow& w) { EXPECT_EQ(w.painted->paints, 1); }},
};

TEST(PeerContract, EveryBackendReportsBackWhatTheLayerExpects)
{
    for (const ContractCase& c : kContract) {
        SCOPED_TRACE(std::string(c.call) + ": " + c.reported);
        // A new window for each row, destroyed at the end of the pass, so no position, counter or
        // hidden form carries over to the next.
        ContractWindow window;
        c.act(window);
        // Reads the state at once, without waiting, so a row whose act sets something by code has
        // to call Settle itself.
        c.check(window);
    }
}

}  // namespace
