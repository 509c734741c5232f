/*
 * Stands between Qt's widgets and its accessibility bridge as Qt's one update handler. For a
 * widget with facts, Filter drops an early activation report and sends a new value itself; the
 * rest goes on through ToBridge, which has to take the filter out for the length of the call.
 */
#include "accessibility_updates.h"

#include <QAccessible>

#include "accessible_widget.h"
#include "atspi_announcement.h"

namespace vcl::qt {
namespace {

void Filter(QAccessibleEvent* event);

// Qt hands an update either to the one update handler or, without one, to the bridge.
void ToBridge(QAccessibleEvent* event)
{
    // With Filter still installed, updateAccessibility would call it again and recurse without
    // end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Filter);
}

bool IsEarlyActivation(QAccessibleEvent& event, const AccessibleFacts& facts)
{
    // The cast below holds only for StateChanged events, which Filter checks first. A change of
    // more than the active flag does not match and goes through.
    QAccessible::State activeOnly;
    activeOnly.active = true;
    return facts.role == QAccessible::Window
        && static_cast<QAccessibleStateChangeEvent&>(event).changedStates() == activeOnly;
}

// True when the value was announced with the number.
bool AnnouncedValue(QAccessibleEvent& event)
{
    QAccessibleInterface* accessible = event.accessibleInterface();
    QAccessibleValueInterface* value = accessible ? accessible->valueInterface() : nullptr;
    return value && AnnounceValueOnBus(*accessible, value->currentValue().toDouble());
}

void Filter(QAccessibleEvent* event)
{
    const AccessibleFacts* facts = QAccessible::isActive() ? FactsOf(event->object()) : nullptr;
    if (facts) {
        if (event->type() == QAccessible::StateChanged && IsEarlyActivation(*event, *facts))
            return;
        // When the value could not be sent, the update falls through to the bridge, so it is still
        // told.
        if (event->type() == QAccessible::ValueChanged && AnnouncedValue(*event))
            return;
    }
    ToBridge(event);
}

}  // namespace

void InstallAccessibilityUpdateFilter() { QAccessible::installUpdateHandler(&Filter); }

void RemoveAccessibilityUpdateFilter() { QAccessible::installUpdateHandler(nullptr); }

}  // namespace vcl::qt
