#pragma once

// X window managers only (on Windows the frame is the system's, known as soon as the window
// is made): a top-level window's frame that comes late. A new window is framed in steps and
// without moving its client area, which no event tells, so for a short while after the window
// comes on screen its geometry is reported again until a frame shows. A form placed by its
// Position before then was placed by its client size alone; once the frame shows it is placed
// again, once, by its real outer size. A window manager still busy with the window's first
// place may answer with that place after the new one, so the window may land off the place
// asked for: where it stands once on screen tells, and it is placed once more if it is off.
//
// The frame is read from the window (QWindow), not from the widget: a QWidget keeps the frame it
// saw at its last move or resize, and a frame the window manager finishes without moving the
// window (openbox makes it 1 x 1 at first, then sizes it) stays unseen there for good.

#include <QPoint>
#include <QRect>
#include <QTimer>

#include <functional>

class QWidget;

namespace vcl {
class PeerEvents;
}

namespace vcl::qt {

// The frame of a top-level window as the window system has told it so far, once the window is
// shown; before that, where the widget was put, frame included.
QRect FrameOf(const QWidget& window);

class LateFrame {
public:
    // report reports the window's geometry to its form again.
    LateFrame(QWidget& window, std::function<void()> report);

    // The window was exposed: its geometry is looked at again for a while, until a frame shows.
    void WatchForFrame();
    bool HasFrame() const;
    // The form's frame stands here, as the form knows it: told by the form or reported to it.
    void Placed(QPoint place) { FFormPlace = place; }
    // The form is being placed by its Position before the window system has told the frame.
    void PlaceAgainWhenFramed() { FPlaceWhenFramed = true; }
    // After each report of the window's geometry: asks the form to place itself again when
    // the frame has just shown, or when the window landed off the place asked for.
    void Follow(PeerEvents& form);

private:
    QWidget& FWindow;
    QTimer FWatch;
    int FChecks = 0;
    QPoint FFormPlace;
    bool FPlaceWhenFramed = false;  // placed by Position before the frame was known
    bool FCheckPlacementOnScreen = false;  // placed again by the frame; see Follow
    QPoint FPlacedAgain;  // where the form put its frame when placed again by the frame
};

}  // namespace vcl::qt
