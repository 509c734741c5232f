#include "track_bar_peer.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>

#include "seam/keys_down.h"

namespace vcl::qt {
namespace {

// The keys as the system trackbar takes them, whatever the orientation: Left and Up one line
// toward Min, Right and Down one line toward Max, Page Up a page toward Min, Page Down a page
// toward Max, Home and End to the ends. (The toolkit's own slider moves Up and Page Up toward
// Max.) Other keys, and keys with a modifier, are the toolkit's.
QAbstractSlider::SliderAction TrackBarAction(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return QAbstractSlider::SliderNoAction;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return QAbstractSlider::SliderNoAction;
    }
}

bool IsTrackBarKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

// The slider tells its trackbar when the first of the trackbar's keys goes down on it and when
// the last comes up.
class TrackBarSlider final : public WithAccessibleFacts<QSlider> {
public:
    using WithAccessibleFacts<QSlider>::WithAccessibleFacts;
    // The peer whose events the slider reports to.
    void SetPeer(const ControlPeer& peer) { FPeer = &peer; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsTrackBarKey(event->key()) && FKeysDown.Press(event->key()))
            TellKeysHeld(true);
        QAbstractSlider::SliderAction action = TrackBarAction(*event);
        if (action == SliderNoAction)
            return QSlider::keyPressEvent(event);
        // One action, one setValue: valueChanged (so OnChange) only when the value moved.
        triggerAction(action);
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        // The toolkit's auto-repeat sends a release marked as such before each repeated press.
        if (!event->isAutoRepeat() && FKeysDown.Release(event->key()))
            TellKeysHeld(false);
        QSlider::keyReleaseEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // The releases of the keys down now go to the window that has the keyboard.
        if (FKeysDown.ReleaseAll())
            TellKeysHeld(false);
        QSlider::focusOutEvent(event);
    }

private:
    void TellKeysHeld(bool held)
    {
        if (PeerEvents* control = FPeer ? FPeer->Events() : nullptr)
            control->PeerKeysHeld(held);
    }

    const ControlPeer* FPeer = nullptr;
    KeysDown FKeysDown;
};

}  // namespace

TrackBarWindowPeer::TrackBarWindowPeer(PeerEvents& events)
    : WinWidgetPeer<TrackBarPeer>(events, new TrackBarSlider(Qt::Horizontal), Qt::StrongFocus, Qt::ClickFocus),
      FSlider(static_cast<QSlider*>(FWidget.data()))
{
    static_cast<TrackBarSlider*>(FSlider)->SetPeer(*this);
    // The slider is the connection's context: the connection ends with it.
    QObject::connect(FSlider, &QSlider::valueChanged, FSlider, [this](int value) {
        if (PeerEvents* control = Events())
            control->PeerPositionChanged(value);
    });
}

void TrackBarWindowPeer::SetRange(int min, int max, int position)
{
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
    // Min at the top, as on the system trackbar, so that Up moves the thumb up toward Min.
    FSlider->setInvertedAppearance(orientation == trVertical);
}

void TrackBarWindowPeer::SetTicks(TTickStyle style, TTickMark marks, int frequency)
{
    if (style == tsNone) {
        FSlider->setTickPosition(QSlider::NoTicks);
        return;
    }
    QSlider::TickPosition position = marks == tmBoth ? QSlider::TicksBothSides
        : marks == tmTopLeft                         ? QSlider::TicksAbove
                                                     : QSlider::TicksBelow;
    FSlider->setTickPosition(position);
    // Manual ticks: only the two ends, one interval apart.
    int range = FSlider->maximum() - FSlider->minimum();
    FSlider->setTickInterval(style == tsManual ? std::max(1, range) : std::max(1, frequency));
}

void TrackBarWindowPeer::SetAccessibleValueDivisor(int divisor)
{
    if (AccessibleFacts* facts = FactsOf(FSlider))
        facts->valueDivisor = divisor;
}

}  // namespace vcl::qt
