// What every widget backend must report back to the widget layer for the calls it gets: one
// table, run on the null backend, on Qt and on the Win32 backend under Wine. Each row is a call
// the layer (or the user, through the backend) makes, and what the layer must see afterwards.

#include <gtest/gtest.h>

#include <widget_test_support.h>

#include <functional>
#include <memory>
#include <string>

#include "custom_control.h"
#include "object.h"
#include "form.h"
#include "track_bar.h"

namespace {

using vcl::test::Key;
using vcl::test::Settle;

// Counts the size changes the layer reports to the form, then passes each on to the base class so
// that its own handling still runs.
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

// Draws nothing; it only counts how often the layer asks it to paint.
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
    void Changed(TObject*) { ++count; }
    int count = 0;
};

// A shown form of client size 300 x 200 holding two trackbars (0..10) and a painted control
// anchored on every side.
struct ContractWindow {
    // Builds and shows the window first and clears the counters last, so a row counts only what
    // its own action causes.
    ContractWindow()
    {
        form->SetClientWidth(300);
        form->SetClientHeight(200);
        for (TTrackBar* track : {first, second}) {
            track->SetParent(form.get());
            track->SetMax(10);
            track->SetOnChange(TNotifyEvent(&changes, &TChangeCounter::Changed));
        }
        second->SetTop(50);
        painted->SetParent(form.get());
        // Leaves a margin of 10 on the left, right and bottom of the 300 x 200 client area; with
        // all four sides anchored, later resizes must keep those margins.
        painted->SetBounds(10, 100, 280, 90);
        painted->SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);
        vcl::test::ShowAndExpose(*form);
        // Setting the client size above and showing the window may already have raised these
        // counts, which would spoil the exact numbers the rows expect.
        form->clientSizeChanges = 0;
        painted->paints = 0;
        changes.count = 0;
    }

    // Must stay ahead of the controls, since members are initialised in declaration order and the
    // controls take this form as their owner.
    std::unique_ptr<TCountingForm> form = std::make_unique<TCountingForm>(nullptr);
    TTrackBar* first = new TTrackBar(form.get());
    TTrackBar* second = new TTrackBar(form.get());
    TCountingPainted* painted = new TCountingPainted(form.get());
    TChangeCounter changes;
};

// One row of the contract. The two texts only label failures; act changes the window, and check
// gets it as const so that it can only inspect the result.
struct ContractCase {
    const char* call;
    const char* reported;
    std::function<void(ContractWindow&)> act;
    std::function<void(const ContractWindow&)> check;
};

const ContractCase kContract[] = {
    {"a key on a trackbar", "the position it moved to, once",
        [](ContractWindow& w) { vcl::test::PressKey(*w.first, Key::Right); },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.first->Position(), 1);
            // A backend that reported the same key twice would give 2 here even though the
            // position is right.
            EXPECT_EQ(w.changes.count, 1);
        }},
    {"a key that cannot move the trackbar", "nothing",
        [](ContractWindow& w) { vcl::test::PressKey(*w.first, Key::Home); },
        [](const ContractWindow& w) {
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
            // The one change comes from SetPosition itself. A backend that echoed the new position
            // back as a user's move would make it 2.
            EXPECT_EQ(w.changes.count, 1);
        }},
    {"the focus given to a trackbar", "that it has the focus, and the other not",
        [](ContractWindow& w) {
            w.second->SetFocus();
            Settle();
        },
        [](const ContractWindow& w) {
            EXPECT_TRUE(w.second->Focused());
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
            // The client width grew from 300 to 320, so the anchored control grows by the same 20,
            // from 280 to 300.
            EXPECT_EQ(w.painted->Width(), 300);
        }},
    {"a resize by the user", "the new client size, which the anchored control follows",
        [](ContractWindow& w) { vcl::test::ResizeByUser(*w.form, 400, 250); },
        [](const ContractWindow& w) {
            EXPECT_EQ(w.form->ClientWidth(), 400);
            EXPECT_EQ(w.form->ClientHeight(), 250);
            // The window grew by 100 across and 50 down, so the control goes from 280 x 90 to 380
            // x 140.
            EXPECT_EQ(w.painted->Width(), 380);
            EXPECT_EQ(w.painted->Height(), 140);
        }},
    {"the close box", "the request, which the form grants by hiding itself",
        [](ContractWindow& w) { EXPECT_TRUE(vcl::test::RequestClose(*w.form)); },
        [](const ContractWindow& w) { EXPECT_FALSE(w.form->Visible()); }},
    {"three repaint requests before the toolkit gets to them", "one paint",
        [](ContractWindow& w) {
            // No events are handled between the requests, so they are all pending when Settle runs
            // and must merge into a single paint.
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
        // Each row gets a new window, so positions, focus and counts do not carry over and the
        // rows do not depend on their order.
        ContractWindow window;
        c.act(window);
        c.check(window);
    }
}

}  // namespace
