#include "first_frame_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

#include <chrono>

#include "classes/problem_report.h"

namespace vcl::qt {

namespace {

constexpr std::chrono::milliseconds kAfterFirstFrame(100);

// Any image file Qt's readers know, with every image of a multi-image file (an .ico's sizes) in
// the icon.
QIcon IconFromImageReader(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QIcon icon;
    do {
        QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace

bool FirstFrameIcon::Set(QByteArray imageFile)
{
    if (FFramePainted) {
        QIcon icon = IconFromImageReader(std::move(imageFile));
        if (icon.isNull())
            return false;
        QApplication::setWindowIcon(icon);
        return true;
    }
    FPending = std::move(imageFile);
    if (!FWatching) {
        qApp->installEventFilter(this);
        FWatching = true;
    }
    return true;
}

bool FirstFrameIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !FFramePainted) {
        FFramePainted = true;
        qApp->removeEventFilter(this);
        FWatching = false;
        // Once this paint has been handled and its frame is on the screen: the window's buffer
        // goes to the X server after the frame's paint events, and the server shows it a moment
        // later. Reading and sending the icon's images then no longer competes with the first
        // frame for time or memory.
        QTimer::singleShot(kAfterFirstFrame, this, [this] { Apply(); });
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameIcon::Apply()
{
    if (FPending.isNull())
        return;
    QIcon icon = IconFromImageReader(std::exchange(FPending, QByteArray()));
    if (icon.isNull()) {
        ReportProblem("the program's icon holds no image the toolkit can read");
        return;
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace vcl::qt
