#pragma once

// A windowed control's window: a window of its own, which can hold the keyboard focus and take
// part in its parent's tab order.

#include "control_peer.h"

namespace vcl {

class WinControlPeer : public ControlPeer {
public:
    using ControlPeer::ControlPeer;

    virtual void SetTabStop(bool tabStop) = 0;
    // Tab moves from this window to next.
    virtual void SetTabSuccessor(WinControlPeer* next) = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

}  // namespace vcl
