/*
 * Puts a track bar's settings on a Qt slider and reports the slider's value changes back to the
 * control. Positions set through SetRange are not reported, so what reaches the control comes from
 * the slider itself. Manual ticks are spaced by the slider's current range, so SetTicks has to
 * follow a range change.
 */
#include "track_bar_peer.h"

#include <QSignalBlocker>

#include <algorithm>

#include "track_bar.h"

namespace vcl::qt {

TrackBarWindowPeer::TrackBarWindowPeer(TTrackBar& control)
    : WidgetPeer<TrackBarPeer>(new WithAccessibleFacts<QSlider>(Qt::Horizontal), Qt::StrongFocus, Qt::ClickFocus),
      FSlider(static_cast<QSlider*>(FWidget.data())),
      FControl(&control)
{
    // The slider is the connection's context: the connection ends with it.
    QObject::connect(FSlider, &QSlider::valueChanged, FSlider, [this](int value) {
        if (FControl)
            FControl->PeerPositionChanged(value);
    });
}

void TrackBarWindowPeer::SetRange(int min, int max, int position)
{
    // Narrowing the range can clamp the old value and signal it: going from 80 to range 0..50 at
    // position 20 would report 50, then 20.
    QSignalBlocker quiet(FSlider);
    FSlider->setRange(min, max);
    FSlider->setValue(position);
}

void TrackBarWindowPeer::SetSteps(int lineSize, int pageSize)
{
    FSlider->setSingleStep(lineSize);
    FSlider->setPageStep(pageSize);
}

void TrackBarWindowPeer::SetOrientation(TTrackBarOrientation orientation)
{
    FSlider->setOrientation(orientation == trVertical ? Qt::Vertical : Qt::Horizontal);
}

void TrackBarWindowPeer::SetTicks(TTickStyle style, TTickMark marks, int frequency)
{
    if (style == tsNone) {
        FSlider->setTickPosition(QSlider::NoTicks);
        return;
    }
    // Qt gives TicksAbove and TicksLeft one value, likewise TicksBelow and TicksRight, so this
    // serves vertical sliders too.
    QSlider::TickPosition position = marks == tmBoth ? QSlider::TicksBothSides
        : marks == tmTopLeft                         ? QSlider::TicksAbove
                                                     : QSlider::TicksBelow;
    FSlider->setTickPosition(position);
    // Manual ticks: only the two ends, one interval apart.
    int range = FSlider->maximum() - FSlider->minimum();
    // An interval of 0 would let Qt choose the spacing from the steps, hence at least 1.
    FSlider->setTickInterval(style == tsManual ? std::max(1, range) : std::max(1, frequency));
}

void TrackBarWindowPeer::SetAccessibleValueDivisor(int divisor)
{
    if (AccessibleFacts* facts = FactsOf(FSlider))
        facts->valueDivisor = divisor;
}

}  // namespace vcl::qt
