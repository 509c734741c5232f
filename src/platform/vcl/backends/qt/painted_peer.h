#pragma once

// The window of a control that paints itself: on each paint event it runs the control's fixed
// paint routine and copies the off-screen buffer to the screen, as is when the control is
// opaque, over the parent's background otherwise.

#include <QWidget>

#include "control_peer.h"

namespace vcl::qt {

class PaintedWidget final : public QWidget, public AccessibleWidget {
public:
    // The peer whose events the widget asks for its picture; none at first.
    void SetPeer(const ControlPeer& peer) { FPeer = &peer; }
    void SetOpaque(bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ControlPeer* FPeer = nullptr;
    bool FOpaque = false;
};

class PaintedPeer final : public WinWidgetPeer<WinControlPeer> {
public:
    explicit PaintedPeer(PeerEvents& events);
    void SetOpaque(bool opaque) override { FPainted->SetOpaque(opaque); }

private:
    PaintedWidget* FPainted;
};

}  // namespace vcl::qt
