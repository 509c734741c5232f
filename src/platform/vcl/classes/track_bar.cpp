/*
 * Keeps a slider's range, position and look, and mirrors them to its peer. Moves from the program
 * and from the user both end in ChangePosition, which raises the change event only for a new
 * value. The fields hold the state even without a peer, so each setter stores first and then tells
 * the peer if there is one.
 */
#include "track_bar.h"

#include <algorithm>

#include "seam/accessible_value.h"
#include "seam/toolkit.h"
#include "seam/track_bar_peer.h"

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    SetBounds(0, 0, 150, 45);
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit()) {
        std::unique_ptr<vcl::TrackBarPeer> peer = toolkit->CreateTrackBarPeer(EventsForPeer());
        // The plain pointer is taken before the move empties the unique_ptr; it serves the calls
        // that only a track bar's peer has.
        FTrackBarPeer = peer.get();
        AttachWindow(std::move(peer));
        FTrackBarPeer->SetRange(FMin, FMax, FPosition);
        FTrackBarPeer->SetSteps(FLineSize, FPageSize);
        FTrackBarPeer->SetOrientation(FOrientation);
        FTrackBarPeer->SetAccessibleValueDivisor(FAccessibleValueDivisor);
        UpdateTicks();
    }
    SetTabStop(true);
}

TTrackBar::~TTrackBar() { DetachPeer(); }

// A minimum above the maximum pushes the maximum up: with 0 to 10, setting 20 gives 20 to 20, and
// the position follows to 20.
void TTrackBar::SetMin(int Value) { ChangeRange(Value, std::max(Value, FMax)); }

void TTrackBar::SetMax(int Value) { ChangeRange(std::min(Value, FMin), Value); }

void TTrackBar::SetPosition(int Value)
{
    ChangePosition(std::clamp(Value, FMin, FMax));
    // Sent even when the position did not change, and read from the fields after the event, so a
    // handler that moved the position again is respected.
    if (FTrackBarPeer)
        FTrackBarPeer->SetRange(FMin, FMax, FPosition);
}

void TTrackBar::SetLineSize(int Value)
{
    FLineSize = std::max(0, Value);
    if (FTrackBarPeer)
        FTrackBarPeer->SetSteps(FLineSize, FPageSize);
}

void TTrackBar::SetPageSize(int Value)
{
    FPageSize = std::max(0, Value);
    if (FTrackBarPeer)
        FTrackBarPeer->SetSteps(FLineSize, FPageSize);
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value)
{
    if (FOrientation == Value)
        return;
    FOrientation = Value;
    if (FTrackBarPeer)
        FTrackBarPeer->SetOrientation(Value);
}

void TTrackBar::SetTickStyle(TTickStyle Value)
{
    FTickStyle = Value;
    UpdateTicks();
}

void TTrackBar::SetTickMarks(TTickMark Value)
{
    FTickMarks = Value;
    UpdateTicks();
}

void TTrackBar::SetFrequency(int Value)
{
    FFrequency = std::max(1, Value);
    UpdateTicks();
}

void TTrackBar::SetAccessibleValueDivisor(int Value)
{
    // The divisor is stored as the scale gives it back, which need not be the value passed in.
    FAccessibleValueDivisor = vcl::AccessibleValueScale(Value).Divisor();
    if (FTrackBarPeer)
        FTrackBarPeer->SetAccessibleValueDivisor(FAccessibleValueDivisor);
}

void TTrackBar::PeerPositionChanged(int Value)
{
    // The slider keeps to the range it was given; the clamp guards against one that lags.
    ChangePosition(std::clamp(Value, FMin, FMax));
}

void TTrackBar::Changed()
{
    if (!ComponentState().Contains(csLoading))
        FOnChange(this);
}

void TTrackBar::ChangeRange(int NewMin, int NewMax)
{
    FMin = NewMin;
    FMax = NewMax;
    // The new limits are in place before the event can run, so a handler sees a range and position
    // that agree.
    ChangePosition(std::clamp(FPosition, FMin, FMax));
    if (FTrackBarPeer)
        FTrackBarPeer->SetRange(FMin, FMax, FPosition);
    if (FTickStyle == tsManual)  // its ticks stand at the ends, so they follow the range
        UpdateTicks();
}

void TTrackBar::ChangePosition(int Value)
{
    if (Value == FPosition)
        return;
    // Stored before the event, so a handler that sets the same position again stops at the test
    // above instead of recursing.
    FPosition = Value;
    Changed();
}

void TTrackBar::UpdateTicks()
{
    if (FTrackBarPeer)
        FTrackBarPeer->SetTicks(FTickStyle, FTickMarks, FFrequency);
}
