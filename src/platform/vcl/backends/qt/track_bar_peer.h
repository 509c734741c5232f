#pragma once

// A trackbar's window: a QSlider. Its keys move it as the system trackbar's do (Left, Up and
// Page Up toward Min, Right, Down and Page Down toward Max, by the single or the page step;
// Home and End to the ends); the mouse is the toolkit's (clicks beside the handle by the page
// step, repeating while the button is held, dragging, the wheel). It reports every value the
// user gives it to the trackbar, and when the user holds its keys down; values set from the
// trackbar are not reported back.

#include <QSlider>

#include "control_peer.h"
#include "seam/track_bar_peer.h"

namespace vcl::qt {

class TrackBarWindowPeer final : public WinWidgetPeer<TrackBarPeer> {
public:
    explicit TrackBarWindowPeer(PeerEvents& events);

    void SetRange(int min, int max, int position) override;
    void SetSteps(int lineSize, int pageSize) override;
    void SetOrientation(TTrackBarOrientation orientation) override;
    void SetTicks(TTickStyle style, TTickMark marks, int frequency) override;
    void SetAccessibleValueDivisor(int divisor) override;

private:
    QSlider* FSlider;
};

}  // namespace vcl::qt
