// The trackbar's keys, on whichever backend the test runs (the same table for the toolkit's
// slider and for the system's trackbar control): Left and Up one line toward Min, Right and
// Down one line toward Max, Page Up a page toward Min, Page Down a page toward Max, Home and
// End to the ends, whatever the orientation; OnChange once for each real change.

#include <gtest/gtest.h>

#include <widget_test_support.h>

#include <vector>

#include "track_bar.h"

namespace {

using vcl::test::Key;

struct KeyCase {
    const char* name;
    int from;
    Key key;
    int to;
};

// Over -10..10 with LineSize 3 and PageSize 7, so that each key's step shows which size it took.
const KeyCase kKeyCases[] = {
    {"Left: one line toward Min", 0, Key::Left, -3},
    {"Up: one line toward Min", 0, Key::Up, -3},
    {"Right: one line toward Max", 0, Key::Right, 3},
    {"Down: one line toward Max", 0, Key::Down, 3},
    {"Page Up: one page toward Min", 0, Key::PageUp, -7},
    {"Page Down: one page toward Max", 0, Key::PageDown, 7},
    {"Home: to Min", 4, Key::Home, -10},
    {"End: to Max", -4, Key::End, 10},
    {"Page Down near Max stops at Max", 8, Key::PageDown, 10},
    {"Up near Min stops at Min", -9, Key::Up, -10},
    {"Left at Min: no change", -10, Key::Left, -10},
    {"Page Up at Min: no change", -10, Key::PageUp, -10},
    {"Down at Max: no change", 10, Key::Down, 10},
    {"End at Max: no change", 10, Key::End, 10},
};

struct ChangeRecorder : TObject {
    std::vector<int> positions;
    void Changed(TObject* sender) { positions.push_back(static_cast<TTrackBar*>(sender)->Position()); }
};

TEST(TrackBarKeys, MoveAsTheSystemTrackbarsDoInEitherOrientation)
{
    for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
        std::unique_ptr<TForm> form = vcl::test::ShowForm(300, 300);
        auto* track = new TTrackBar(form.get());
        track->SetParent(form.get());
        track->SetOrientation(orientation);
        track->SetBounds(10, 10, orientation == trHorizontal ? 251 : 26, orientation == trHorizontal ? 26 : 251);
        track->SetMin(-10);
        track->SetMax(10);
        track->SetLineSize(3);
        track->SetPageSize(7);
        ChangeRecorder recorder;
        track->SetOnChange(TNotifyEvent(&recorder, &ChangeRecorder::Changed));
        vcl::test::Settle();
        for (const KeyCase& c : kKeyCases) {
            SCOPED_TRACE(std::string(c.name) + (orientation == trHorizontal ? ", horizontal" : ", vertical"));
            track->SetPosition(c.from);
            recorder.positions.clear();
            vcl::test::PressKey(*track, c.key);
            EXPECT_EQ(track->Position(), c.to);
            EXPECT_EQ(recorder.positions, c.to == c.from ? std::vector<int> {} : std::vector<int> {c.to})
                << "OnChange once for a real change, never without one";
        }
        track->SetOnChange({});
    }
}

}  // namespace
