#pragma once

#include "control_peer.h"
#include "seam/form_peer.h"

namespace vcl::null {

// A form's window: a top-level window with no frame drawn around it (its outer size is its
// client size), placed where the form says at once. A test raises what the user would do to
// it: a resize, the close box.
class FormWindowPeer final : public RecordingWinPeer<FormPeer> {
public:
    using RecordingWinPeer<FormPeer>::RecordingWinPeer;

    void SetParent(ControlPeer*) override { }
    void SetBorderIcons(TBorderIcons icons) override { FRecord.borderIcons = icons; }
    TSize CreateFrame() override;

    // The user gave the window this client size, keeping its place.
    void ResizeByUser(int clientWidth, int clientHeight);
    // The user pressed the close box: the window closes when the form lets it. True when it did.
    bool RequestClose();
};

}  // namespace vcl::null
