#pragma once

// A trackbar's window: a QSlider, with the toolkit's keyboard and mouse handling (arrow keys by
// the single step, page keys and clicks beside the handle by the page step, repeating while the
// button is held, Home and End to the ends, dragging, the wheel). It reports every value the
// user gives it to the trackbar; values set from the trackbar are not reported back.

#include <QSlider>

#include "../track_bar_peer.h"
#include "control_peer.h"

class TTrackBar;

namespace vcl::qt {

class TrackBarWindowPeer final : public WidgetPeer<TrackBarPeer> {
public:
    explicit TrackBarWindowPeer(TTrackBar& control);

    void SetRange(int min, int max, int position) override;
    void SetSteps(int lineSize, int pageSize) override;
    void SetOrientation(TTrackBarOrientation orientation) override;
    void SetTicks(TTickStyle style, TTickMark marks, int frequency) override;
    void SetAccessibleValueDivisor(int divisor) override;

private:
    void ForgetControl() override { FControl = nullptr; }

    QSlider* FSlider;
    TTrackBar* FControl;
};

}  // namespace vcl::qt
