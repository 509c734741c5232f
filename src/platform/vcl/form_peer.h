#pragma once

#include "control_peer.h"
#include "form_types.h"

namespace vcl {

// A form's window: a top-level window whose client area holds the form's controls. It reports
// moves and resizes to TForm::PeerGeometryChanged and the close box to TForm::PeerCloseRequested.
class FormPeer : public ControlPeer {
public:
    virtual void SetBorderIcons(TBorderIcons icons) = 0;
};

}  // namespace vcl
