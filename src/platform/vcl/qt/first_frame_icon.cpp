#include "first_frame_icon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace vcl::qt {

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
        // Once this paint has been handled and its frame shown: the paint events of one frame
        // are delivered together and the window's buffer is sent to the screen after them.
        QTimer::singleShot(0, this, [this] { Apply(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameIcon::Apply()
{
    if (FPending.isNull())
        return;
    QApplication::setWindowIcon(FPending);
    FPending = QIcon();
}

}  // namespace vcl::qt
