#pragma once

#include "form_types.h"
#include "types.h"
#include "win_control_peer.h"

namespace vcl {

// A form's window: a top-level window whose client area holds the form's controls. It reports
// moves and resizes (PeerGeometryChanged) and the close box (PeerCloseRequested).
class FormPeer : public WinControlPeer {
public:
    using WinControlPeer::WinControlPeer;

    virtual void SetBorderIcons(TBorderIcons icons) = 0;
    // Makes the window system's window, as the form is about to be shown for the first time,
    // and returns how much wider and taller than the client area its frame is, as far as the
    // window system has said. Where the window system settles the frame or the place only
    // later, the peer asks the form to place itself again (PeerPlaceAgain).
    virtual TSize CreateFrame() = 0;
};

}  // namespace vcl
