#pragma once

// Only the Qt backend on Linux has this: the accessibility bus (AT-SPI) announcements of a new
// description and of a new value, with the new text or number. Qt 6.4's bridge announces each
// with a reference to the object where AT-SPI's clients read the new text or number (its
// PropertyChange signal carries "(so)" in place of a string or a double): for a description,
// Orca then has nothing to speak and logs "bad content sent to speak()"; for a value, Orca
// looks that object up again for every step (its name and role for its record of the event,
// its state to see that it still lives). The announcements are therefore sent here, on the
// bridge's own connection to the accessibility bus (the one the program is known by there),
// naming the object as the bridge names it.

#include <QString>

class QAccessibleInterface;

namespace vcl::qt {

// Announces on the accessibility bus that the object's description is now description. False
// when the bridge's connection is not there (no accessibility bus), so nothing was sent.
bool AnnounceDescriptionOnBus(QAccessibleInterface& object, const QString& description);
// The same for the object's value, now value.
bool AnnounceValueOnBus(QAccessibleInterface& object, double value);

}  // namespace vcl::qt
