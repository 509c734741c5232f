/*
 * Plays a trackbar in memory, with two ways in that stay apart. The setters overwrite the record
 * as given and report nothing, while keys and values from assistive technology work out a target
 * and hand it to MoveTo, the one place that clamps, stores and reports a position.
 */
#include "track_bar_peer.h"

#include <algorithm>

#include "seam/accessible_value.h"

namespace vcl::null {

void TrackBarWindowPeer::SetRange(int min, int max, int position)
{
    FRecord.min = min;
    FRecord.max = max;
    FRecord.position = position;
}

void TrackBarWindowPeer::SetSteps(int lineSize, int pageSize)
{
    FRecord.lineSize = lineSize;
    FRecord.pageSize = pageSize;
}

void TrackBarWindowPeer::SetTicks(TTickStyle style, TTickMark marks, int frequency)
{
    FRecord.tickStyle = style;
    FRecord.tickMarks = marks;
    FRecord.tickFrequency = frequency;
}

void TrackBarWindowPeer::PressKey(TrackBarKey key)
{
    KeyDown(key);
    KeyUp(key);
}

void TrackBarWindowPeer::KeyDown(TrackBarKey key)
{
    // The control hears of the held key before the move below, so a position report from this
    // press arrives after that notice.
    if (FKeysDown.Press(int(key)))
        if (PeerEvents* control = Events())
            control->PeerKeysHeld(true);
    const int position = FRecord.position;
    switch (key) {
    case TrackBarKey::Left:
    case TrackBarKey::Up: MoveTo(position - FRecord.lineSize); break;
    case TrackBarKey::Right:
    case TrackBarKey::Down: MoveTo(position + FRecord.lineSize); break;
    case TrackBarKey::PageUp: MoveTo(position - FRecord.pageSize); break;
    case TrackBarKey::PageDown: MoveTo(position + FRecord.pageSize); break;
    case TrackBarKey::Home: MoveTo(FRecord.min); break;
    case TrackBarKey::End: MoveTo(FRecord.max); break;
    }
}

void TrackBarWindowPeer::KeyUp(TrackBarKey key)
{
    if (FKeysDown.Release(int(key)))
        if (PeerEvents* control = Events())
            control->PeerKeysHeld(false);
}

void TrackBarWindowPeer::SetAccessibleValue(double value)
{
    MoveTo(AccessibleValueScale(FRecord.valueDivisor).NearestPosition(value, FRecord.min, FRecord.max));
}

// With a range of 0 to 10, position 8 and a page of 5, Page Down asks for 13, which is clamped to
// 10, stored and reported; a second Page Down lands on 10 again and is silent. FRecord.min must
// not exceed FRecord.max, or std::clamp is undefined.
void TrackBarWindowPeer::MoveTo(std::optional<int> position)
{
    if (!position)
        return;
    int moved = std::clamp(*position, FRecord.min, FRecord.max);
    if (moved == FRecord.position)
        return;
    FRecord.position = moved;
    if (PeerEvents* control = Events())
        control->PeerPositionChanged(moved);
}

}  // namespace vcl::null
