#pragma once

// A trackbar: a slider over the whole numbers Min..Max. Position always lies in Min..Max;
// setting Min above Max takes Max along (and the other way round), and a range that no longer
// holds the position moves it to the nearest end. OnChange runs once for every change of
// Position, made by the user or by code, and never when the position stays the same (nor while
// a layout is being read).
//
// Defaults: range 0..10 at 0, LineSize 1 (arrow keys), PageSize 2 (page keys, clicks beside
// the thumb), ThumbLength 20, horizontal, tick marks every position below the groove, the
// selection range shown, 150 x 45, a tab stop.

#include "notify_event.h"
#include "track_bar_types.h"
#include "win_control.h"

namespace vcl {
class TrackBarPeer;
}

class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    ~TTrackBar() override;

    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    int LineSize() const { return FLineSize; }
    void SetLineSize(int Value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value);
    int Frequency() const { return FFrequency; }
    void SetFrequency(int Value);
    // Accepted, with no effect: kept so that a layout (or code written for the class library) may
    // set them. The thumb's length is the platform style's, and no backend draws
    // a selection range.
    int ThumbLength() const { return FThumbLength; }
    void SetThumbLength(int Value) { FThumbLength = Value; }
    bool ShowSelRange() const { return FShowSelRange; }
    void SetShowSelRange(bool Value) { FShowSelRange = Value; }

    // Assistive technology reads and sets the position divided by this, at least 1 (default 1:
    // the position itself). A trackbar whose positions stand for hundredths reads 0.75 at 75;
    // a value set there moves the thumb to the nearest position, as a key press would.
    int AccessibleValueDivisor() const { return FAccessibleValueDivisor; }
    void SetAccessibleValueDivisor(int Value);
    TAccessibleRole AccessibleRole() const override { return arSlider; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Runs OnChange.
    virtual void Changed();

private:
    // The slider reports where the user put it.
    void PeerPositionChanged(int Value) override;
    void ChangeRange(int NewMin, int NewMax);
    void ChangePosition(int Value);
    void UpdateTicks();

    vcl::TrackBarPeer* FTrackBarPeer = nullptr;
    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FLineSize = 1;
    int FPageSize = 2;
    TTrackBarOrientation FOrientation = trHorizontal;
    TTickStyle FTickStyle = tsAuto;
    TTickMark FTickMarks = tmBottomRight;
    int FFrequency = 1;
    int FAccessibleValueDivisor = 1;
    int FThumbLength = 20;  // accepted, no effect
    bool FShowSelRange = true;  // accepted, no effect
    TNotifyEvent FOnChange;
};
