#pragma once

#include "control_peer.h"
#include "form_types.h"
#include "types.h"

namespace vcl {

// A form's window: a top-level window whose client area holds the form's controls. It reports
// moves and resizes to TForm::PeerGeometryChanged and the close box to TForm::PeerCloseRequested.
class FormPeer : public ControlPeer {
public:
    virtual void SetBorderIcons(TBorderIcons icons) = 0;
    // Makes the window system's window, as the form is about to be shown, and returns how much
    // wider and taller than the client area its frame is, as far as the window system has said
    // (nothing yet, where a window manager adds the frame later).
    virtual TSize PrepareWindow() = 0;
    // True once the window is shown on the screen (mapped and exposed), not only asked to be.
    virtual bool IsOnScreen() const = 0;
};

}  // namespace vcl
