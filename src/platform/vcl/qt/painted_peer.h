#pragma once

// The window of a control that paints itself: on each paint event it runs the control's fixed
// paint routine and copies the off-screen buffer to the screen, as is when the control is
// opaque, over the parent's background otherwise.

#include <QWidget>

#include "control_peer.h"

class TCustomControl;

namespace vcl::qt {

class PaintedWidget final : public QWidget, public AccessibleWidget {
public:
    explicit PaintedWidget(TCustomControl* control);
    void Detach() { FControl = nullptr; }
    void SetOpaque(bool opaque);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCustomControl* FControl;
    bool FOpaque = false;
};

class PaintedPeer final : public WidgetPeer<ControlPeer> {
public:
    explicit PaintedPeer(TCustomControl& control);
    void SetOpaque(bool opaque) override { FPainted->SetOpaque(opaque); }

private:
    void ForgetControl() override { FPainted->Detach(); }

    PaintedWidget* FPainted;
};

}  // namespace vcl::qt
