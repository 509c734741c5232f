#pragma once

// A form's window: a top-level QWidget whose client area is the form's. It reports moves,
// resizes and the close box to the form. A window manager frames a new window in steps and
// without moving its client area, which no event tells, so for a short while after the window
// comes on screen its geometry is reported again until a frame shows.

#include <QTimer>
#include <QWidget>

#include "form_peer.h"
#include "widget_peer.h"

class TForm;

namespace vcl::qt {

class FormWindow final : public QWidget {
public:
    explicit FormWindow(TForm* form);
    void Detach() { FForm = nullptr; }
    // While the peer applies the form's own bounds, the window's echo of them is not reported.
    void SetApplyingBounds(bool applying) { FApplyingBounds = applying; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportGeometry();
    void WatchForFrame();
    bool HasFrame() const;

    TForm* FForm;
    bool FApplyingBounds = false;
    QTimer FFrameWatch;
    int FFrameChecks = 0;
};

class FormWindowPeer final : public WidgetPeer<FormPeer> {
public:
    explicit FormWindowPeer(TForm& form);

    void DetachControl() override;
    void SetParent(ControlPeer*) override { }
    // left and top place the frame; width and height are the frame's, the client area is
    // smaller by the frame the window system draws (none until it has told).
    void SetBounds(int left, int top, int width, int height) override;
    void SetCaption(const UnicodeString& caption) override;
    void SetColor(TColor color) override;
    void SetBorderIcons(TBorderIcons icons) override;
    TSize PrepareWindow() override;
    bool IsOnScreen() const override;

protected:
    void ApplyVisibility() override { FWidget->setVisible(FWantVisible); }

private:
    FormWindow* FWindow;
};

// The window flags of a top-level window with these caption bar boxes.
Qt::WindowFlags WindowFlagsFor(TBorderIcons icons);

}  // namespace vcl::qt
