#include "atspi_announcement.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An object on the accessibility bus: the connection that has it and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace vcl::qt {
namespace {

// The name Qt's bridge gives its connection to the accessibility bus, and its paths for
// objects (the application's own, and any other by its accessibility id).
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// A PropertyChange of the object's property, whose new content is data.
bool AnnouncePropertyOnBus(QAccessibleInterface& object, const QString& property, const QVariant& data)
{
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected())
        return false;
    qDBusRegisterMetaType<ObjectReference>();  // once is enough; again costs a lookup
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(&object));
    QDBusMessage signal
        = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(ObjectReference {bus.baseService(), QDBusObjectPath(kRootPath)});
    return bus.send(signal);
}

}  // namespace

bool AnnounceDescriptionOnBus(QAccessibleInterface& object, const QString& description)
{
    return AnnouncePropertyOnBus(object, QStringLiteral("accessible-description"), description);
}

bool AnnounceValueOnBus(QAccessibleInterface& object, double value)
{
    return AnnouncePropertyOnBus(object, QStringLiteral("accessible-value"), value);
}

}  // namespace vcl::qt
