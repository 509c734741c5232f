/*
 * Plays the user's part on a recorded form window: a resize updates the bounds before the form
 * hears of it, and closing asks the form first.
 */
#include "form_peer.h"

namespace vcl::null {

TSize FormWindowPeer::CreateFrame()
{
    FRecord.frameCreated = true;
    return {0, 0};
}

void FormWindowPeer::ResizeByUser(int clientWidth, int clientHeight)
{
    FRecord.bounds = Bounds(FRecord.bounds.Left, FRecord.bounds.Top, clientWidth, clientHeight);
    if (PeerEvents* form = Events())
        form->PeerGeometryChanged(FRecord.bounds, {clientWidth, clientHeight});
}

bool FormWindowPeer::RequestClose()
{
    PeerEvents* form = Events();
    // With no form listening, the window closes unasked.
    if (form && !form->PeerCloseRequested())
        return false;
    FRecord.visible = false;
    return true;
}

}  // namespace vcl::null
