#pragma once

#include "track_bar_types.h"
#include "win_control_peer.h"

namespace vcl {

// A trackbar's window: a slider. It reports each position the user gives it
// (PeerPositionChanged); positions set through it are not reported back.
class TrackBarPeer : public WinControlPeer {
public:
    using WinControlPeer::WinControlPeer;

    // min <= position <= max always holds.
    virtual void SetRange(int min, int max, int position) = 0;
    // Arrow keys move by lineSize; page keys and clicks beside the thumb by pageSize.
    virtual void SetSteps(int lineSize, int pageSize) = 0;
    virtual void SetOrientation(TTrackBarOrientation orientation) = 0;
    virtual void SetTicks(TTickStyle style, TTickMark marks, int frequency) = 0;
    // Assistive technology reads and sets the position divided by divisor (>= 1; see
    // accessible_value.h); a value it sets is reported as a position the user gave.
    virtual void SetAccessibleValueDivisor(int divisor) = 0;
};

}  // namespace vcl
