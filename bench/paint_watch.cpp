#include "paint_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>

namespace shear::bench {

namespace {

constexpr auto kPatience = std::chrono::seconds(5);

}  // namespace

PaintWatch::PaintWatch(QWidget& widget) : FWidget(&widget) { FWidget->installEventFilter(this); }

PaintWatch::~PaintWatch()
{
    if (FWidget)
        FWidget->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWidget && event->type() == QEvent::Paint)
        ++FPaints;
    return false;
}

bool PaintWatch::WaitForPaintAfter(int seen) const
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (FPaints <= seen) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // What one turn of the event loop does: posted events (repaint requests among them),
        // then whatever the window system delivered.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

}  // namespace shear::bench
