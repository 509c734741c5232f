#include "first_frame_icon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <malloc.h>

#include <chrono>

namespace vcl::qt {

namespace {

constexpr std::chrono::milliseconds kAfterFirstFrame(100);

}  // namespace

void FirstFrameIcon::Set(const QIcon& icon)
{
    FPending = icon;
    if (FFramePainted) {
        Apply();
        return;
    }
    if (!FWatching) {
        qApp->installEventFilter(this);
        FWatching = true;
    }
}

bool FirstFrameIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !FFramePainted) {
        FFramePainted = true;
        qApp->removeEventFilter(this);
        FWatching = false;
        // Once this paint has been handled and its frame is on the screen: the window's buffer
        // goes to the X server after the frame's paint events, and the server shows it a moment
        // later. Decoding and sending the icon's images then no longer competes with the first
        // frame for time or memory.
        QTimer::singleShot(kAfterFirstFrame, this, [this] { Apply(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameIcon::Apply()
{
    if (FPending.isNull())
        return;
    QApplication::setWindowIcon(FPending);
    FPending = QIcon();
    // The windows have been sent the icon's images (some 280 kB in all, decoded and converted
    // for the window system, then freed). The allocator would keep those pages for later; they
    // go back to the system instead.
    malloc_trim(0);
}

}  // namespace vcl::qt
