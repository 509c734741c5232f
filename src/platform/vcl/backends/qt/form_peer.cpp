#include "form_peer.h"

#include <QCloseEvent>
#include <QWindow>

#include <algorithm>

namespace vcl::qt {

FormWindow::FormWindow()
    : QWidget(nullptr, WindowFlagsFor(TBorderIcons() << biSystemMenu)),
      FLateFrame(*this, [this] { ReportGeometry(); }),
      FClientArea(new QWidget(this))
{
    setAutoFillBackground(true);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    PeerEvents* form = Form();
    if (!form || form->PeerCloseRequested())
        event->accept();
    else
        event->ignore();
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    ReportGeometry();
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FClientArea->setGeometry(rect());
    ReportGeometry();
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window system's window exists now; its exposure is seen on it, not on the widget.
    // Installing the same filter again only moves it to the front.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        ReportGeometry();
        FLateFrame.WatchForFrame();
    }
    return false;
}

void FormWindow::PlaceAgainWhenFramed()
{
    if (Form())
        FLateFrame.PlaceAgainWhenFramed();
}

void FormWindow::ReportGeometry()
{
    PeerEvents* form = Form();
    if (!form || FApplyingBounds)
        return;
    QRect frame = FrameOf(*this);
    FLateFrame.Placed(frame.topLeft());
    form->PeerGeometryChanged(Bounds(frame.x(), frame.y(), frame.width(), frame.height()), {width(), height()});
    FLateFrame.Follow(*form);
}

FormWindowPeer::FormWindowPeer(PeerEvents& events)
    : WinWidgetPeer<FormPeer>(events, new FormWindow, Qt::NoFocus, Qt::NoFocus),
      FWindow(static_cast<FormWindow*>(FWidget.data()))
{
    FWindow->SetPeer(*this);
}

void FormWindowPeer::SetBounds(int left, int top, int width, int height)
{
    QRect frame = FrameOf(*FWindow);
    int extraWidth = frame.width() - FWindow->width();
    int extraHeight = frame.height() - FWindow->height();
    FWindow->Placed(left, top);
    FWindow->SetApplyingBounds(true);
    FWindow->resize(std::max(0, width - extraWidth), std::max(0, height - extraHeight));
    // The place is the frame's, which the window system puts there. The widget would turn it
    // into its client area's by the frame it last saw, which may be none yet: so a shown window
    // is told the frame's place itself. A window not shown yet keeps the place in the widget,
    // which shows it there; one that exists already is told too, or the window manager would
    // take the place for its client area's and put the frame above it (off the screen, for a
    // window placed at the desktop's top).
    QWindow* window = FWindow->windowHandle();
    if (!FWindow->isVisible())
        FWindow->move(left, top);
    if (window)
        window->setFramePosition({left, top});
    FWindow->SetApplyingBounds(false);
}

void FormWindowPeer::SetCaption(const UnicodeString& caption) { FWindow->setWindowTitle(ToQString(caption)); }

void FormWindowPeer::SetColor(TColor color)
{
    QPalette palette = FWindow->palette();
    palette.setColor(QPalette::Window, ToQColor(ColorToRGB(color)));
    FWindow->setPalette(palette);
}

void FormWindowPeer::SetBorderIcons(TBorderIcons icons)
{
    Qt::WindowFlags flags = WindowFlagsFor(icons);
    if (FWindow->windowFlags() == flags)
        return;
    // New flags hide the window; a shown window is shown again with them.
    bool shown = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    if (shown)
        FWindow->show();
}

TSize FormWindowPeer::CreateFrame()
{
    FWindow->winId();
    QRect frame = FrameOf(*FWindow);
    TSize extra {frame.width() - FWindow->width(), frame.height() - FWindow->height()};
    // The form places itself by its Position right after this; without a frame yet, that place
    // is only right for the client area.
    if (extra.cx <= 0 && extra.cy <= 0)
        FWindow->PlaceAgainWhenFramed();
    return extra;
}

Qt::WindowFlags WindowFlagsFor(TBorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint;
    if (icons.Contains(biSystemMenu)) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (icons.Contains(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (icons.Contains(biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
        if (icons.Contains(biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
    }
    return flags;
}

}  // namespace vcl::qt
