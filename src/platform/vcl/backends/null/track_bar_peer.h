#pragma once

#include <optional>

#include "control_peer.h"
#include "seam/keys_down.h"
#include "seam/track_bar_peer.h"

namespace vcl::null {

// The keys a trackbar takes, for tests to press.
enum class TrackBarKey {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

// A trackbar's window: its range, steps and position in the record. A key or a value set by
// assistive technology moves the position as the system trackbar does and reports it when it
// changed; positions set through the interface are not reported back.
class TrackBarWindowPeer final : public RecordingWinPeer<TrackBarPeer> {
public:
    using RecordingWinPeer<TrackBarPeer>::RecordingWinPeer;

    void SetRange(int min, int max, int position) override;
    void SetSteps(int lineSize, int pageSize) override;
    void SetOrientation(TTrackBarOrientation orientation) override { FRecord.orientation = orientation; }
    void SetTicks(TTickStyle style, TTickMark marks, int frequency) override;
    void SetAccessibleValueDivisor(int divisor) override { FRecord.valueDivisor = divisor; }

    // Left and Up one line toward Min, Right and Down one line toward Max, Page Up a page
    // toward Min, Page Down a page toward Max, Home and End to the ends: the key goes down
    // (again, for its auto-repeat) and, pressed, comes up.
    void PressKey(TrackBarKey key);
    void KeyDown(TrackBarKey key);
    void KeyUp(TrackBarKey key);
    // The value assistive technology sets: the nearest position to value times the divisor.
    void SetAccessibleValue(double value);

private:
    void MoveTo(std::optional<int> position);

    KeysDown FKeysDown;
};

}  // namespace vcl::null
