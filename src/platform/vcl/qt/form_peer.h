#pragma once

// A form's window: a top-level QWidget whose client area is the form's. It reports moves,
// resizes and the close box to the form.
//
// Under an X window manager the frame comes late: a new window is framed in steps and without
// moving its client area, which no event tells, so for a short while after the window comes on
// screen its geometry is reported again until a frame shows. A form placed by its Position
// before then was placed by its client size alone; once the frame shows it is placed again,
// once, by its real outer size. And the window system turns a frame position into a client
// position by the frame it knows at that moment, which while the window manager is still
// framing the window can be out of date, so the window may land off the place asked for:
// where it stands once on screen tells, and it is placed once more if it is off.

#include <QTimer>
#include <QWidget>

#include "../form_peer.h"
#include "control_peer.h"

namespace vcl::qt {

class FormWindow final : public QWidget, public AccessibleWidget {
public:
    FormWindow();
    // The peer whose events the window reports to; none at first.
    void SetPeer(const ControlPeer& peer) { FPeer = &peer; }
    // While the peer applies the form's own bounds, the window's echo of them is not reported.
    void SetApplyingBounds(bool applying) { FApplyingBounds = applying; }
    // The form put its frame here.
    void Placed(int left, int top);
    // The form is being placed by its Position before the window system has told the frame.
    void PlaceAgainWhenFramed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeerEvents* Form() const { return FPeer ? FPeer->Events() : nullptr; }
    void ReportGeometry();
    void FollowLateFrame(PeerEvents& form);
    void WatchForFrame();
    bool HasFrame() const;

    const ControlPeer* FPeer = nullptr;
    bool FApplyingBounds = false;
    QPoint FFormPlace;  // where the form's frame stands as the form knows it, told or reported
    bool FPlaceWhenFramed = false;  // placed by Position before the frame was known
    bool FCheckPlacementOnScreen = false;  // placed again by the frame; see FollowLateFrame
    QPoint FPlacedAgain;  // where the form put its frame when placed again by the frame
    QTimer FFrameWatch;
    int FFrameChecks = 0;
};

class FormWindowPeer final : public WinWidgetPeer<FormPeer> {
public:
    explicit FormWindowPeer(PeerEvents& events);

    void SetParent(ControlPeer*) override { }
    // left and top place the frame; width and height are the frame's, the client area is
    // smaller by the frame the window system draws (none until it has told).
    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const UnicodeString& caption) override;
    void SetColor(TColor color) override;
    void SetBorderIcons(TBorderIcons icons) override;
    TSize CreateFrame() override;

private:
    FormWindow* FWindow;
};

// The window flags of a top-level window with these caption bar boxes.
Qt::WindowFlags WindowFlagsFor(TBorderIcons icons);

}  // namespace vcl::qt
