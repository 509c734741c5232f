#include "late_frame.h"

#include <QWidget>
#include <QWindow>

#include "peer_events.h"

namespace vcl::qt {
namespace {

// How often and how long the geometry is looked at again after the window appears: long
// enough for a busy window manager, short enough that nothing is seen to move late.
constexpr int kFrameCheckIntervalMs = 50;
constexpr int kFrameChecks = 20;

}  // namespace

QRect FrameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    // Until it is shown, a widget's window lags behind where the widget was put.
    return handle && handle->isVisible() ? handle->frameGeometry() : window.frameGeometry();
}

LateFrame::LateFrame(QWidget& window, std::function<void()> report) : FWindow(window)
{
    FWatch.setInterval(kFrameCheckIntervalMs);
    QObject::connect(&FWatch, &QTimer::timeout, &FWindow, [this, report = std::move(report)] {
        report();
        if (HasFrame() || ++FChecks >= kFrameChecks)
            FWatch.stop();
    });
}

void LateFrame::WatchForFrame()
{
    if (HasFrame() || FWatch.isActive())
        return;
    FChecks = 0;
    FWatch.start();
}

bool LateFrame::HasFrame() const
{
    // While the window manager is still making the frame, Qt may report one smaller than the
    // client area; that is no frame yet.
    const QRect frame = FrameOf(FWindow);
    return frame.width() > FWindow.width() || frame.height() > FWindow.height();
}

void LateFrame::Follow(PeerEvents& form)
{
    QWindow* window = FWindow.windowHandle();
    if (FPlaceWhenFramed && HasFrame()) {
        // Centred by the client size alone: centred again, once, by the real outer size. A
        // form that stays where it was designed does nothing when asked.
        FPlaceWhenFramed = false;
        form.PeerPlaceAgain();
        FCheckPlacementOnScreen = true;
        FPlacedAgain = FFormPlace;
    } else if (FCheckPlacementOnScreen && window && window->isExposed()) {
        // On screen now, with the frame settled: placed once more if it landed elsewhere.
        FCheckPlacementOnScreen = false;
        if (FFormPlace != FPlacedAgain)
            form.PeerPlaceAgain();
    }
}

}  // namespace vcl::qt
