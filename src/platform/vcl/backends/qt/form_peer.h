#pragma once

// A form's window: a top-level QWidget whose client area is the form's. It reports moves,
// resizes and the close box to the form, and follows a frame that comes late (late_frame.h).
//
// The form's controls stand in a child widget that fills the window, its client area, so that
// assistive technology reads a frame holding one client area (a filler) that holds the
// controls, as it reads a Windows window (the window, then its client) or a QMainWindow (the
// window, then its central widget). A screen reader may look through the frame's children on
// every change it presents: Orca does, for dialogs it should mention, with two requests to the
// program for each child, so a step of a slider costs it three requests there, not eleven.

#include <QWidget>

#include "control_peer.h"
#include "late_frame.h"
#include "seam/form_peer.h"

namespace vcl::qt {

class FormWindow final : public QWidget, public AccessibleWidget {
public:
    FormWindow();
    // The peer whose events the window reports to; none at first.
    void SetPeer(const ControlPeer& peer) { FPeer = &peer; }
    // While the peer applies the form's own bounds, the window's echo of them is not reported.
    void SetApplyingBounds(bool applying) { FApplyingBounds = applying; }
    // The form put its frame here.
    void Placed(int left, int top) { FLateFrame.Placed({left, top}); }
    // The form is being placed by its Position before the window system has told the frame.
    void PlaceAgainWhenFramed();
    // Where the form's controls go; it fills the window.
    QWidget* ClientArea() const { return FClientArea; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeerEvents* Form() const { return FPeer ? FPeer->Events() : nullptr; }
    void ReportGeometry();

    const ControlPeer* FPeer = nullptr;
    bool FApplyingBounds = false;
    LateFrame FLateFrame;
    QWidget* FClientArea;
};

class FormWindowPeer final : public WinWidgetPeer<FormPeer> {
public:
    explicit FormWindowPeer(PeerEvents& events);

    void SetParent(ControlPeer*) override { }
    QWidget* ClientArea() const override { return FWindow->ClientArea(); }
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
