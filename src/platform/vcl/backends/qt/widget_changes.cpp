#include "widget_changes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace vcl::qt {
namespace {

// Seen by an event filter on the application object, which every event of the user-interface
// thread passes before it reaches its widget.
class ChangeWatch final : public QObject {
public:
    using QObject::QObject;

    std::uint64_t Changes() const { return FChanges; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::WinIdChange:
        case QEvent::ScreenChangeInternal:
            FChanges += watched->isWidgetType();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::uint64_t FChanges = 1;
};

// Owned by the application object, and gone with it.
QPointer<ChangeWatch> TheWatch;

}  // namespace

std::uint64_t WidgetChanges()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!TheWatch && application) {
        TheWatch = new ChangeWatch(application);
        application->installEventFilter(TheWatch);
    }
    return TheWatch ? TheWatch->Changes() : 0;
}

}  // namespace vcl::qt
