#pragma once

// Only the Qt backend on Linux has this: the accessibility bus (AT-SPI) announcement of a new
// description, with the new text. Qt 6.4's bridge announces one with a reference to the object
// where AT-SPI's clients read the new text (its PropertyChange signal carries "(so)" in place
// of a string): Orca then has nothing to speak and logs "bad content sent to speak()". The
// announcement is therefore sent here, on the bridge's own connection to the accessibility bus
// (the one the program is known by there), naming the object as the bridge names it.

#include <QString>

class QAccessibleInterface;

namespace vcl::qt {

// Announces on the accessibility bus that the object's description is now description. False
// when the bridge's connection is not there (no accessibility bus), so nothing was sent.
bool AnnounceDescriptionOnBus(QAccessibleInterface& object, const QString& description);

}  // namespace vcl::qt
