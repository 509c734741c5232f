#pragma once

// The accessibility part of a control's peer: what assistive technology is told of the window
// (see TControl::AccessibleName). A peer without an object of the system's accessibility (a
// label that has no window of its own) has none; the control it names carries its text.

#include "control_types.h"
#include "unicode_string.h"

namespace vcl {

class ControlPeer;

class AccessiblePeer {
public:
    virtual void SetAccessibleRole(TAccessibleRole role) = 0;
    virtual void SetAccessibleName(const UnicodeString& name) = 0;
    // The description may say something new: the control's changes have settled. Where
    // assistive technology listens, the peer asks for the description again (PeerEvents) and
    // announces it when it is not the one last told; otherwise it does nothing.
    virtual void AccessibleDescriptionMayHaveChanged() = 0;
    // The label whose text names this window, or null; the two then point at each other
    // (labelled by, label for).
    virtual void SetAccessibleLabel(ControlPeer* label) = 0;

protected:
    ~AccessiblePeer() = default;
};

}  // namespace vcl
