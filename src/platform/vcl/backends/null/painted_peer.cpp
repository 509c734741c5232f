/*
 * Keeps a list of the living painted windows, so that the toolkit can reach each one and have its
 * waiting repaint requests answered.
 */
#include "painted_peer.h"

#include <algorithm>

namespace vcl::null {
namespace {

std::vector<PaintedPeer*> ThePaintedPeers;

}  // namespace

PaintedPeer::PaintedPeer(PeerEvents& events) : RecordingWinPeer<WinControlPeer>(events)
{
    ThePaintedPeers.push_back(this);
}

PaintedPeer::~PaintedPeer() { std::erase(ThePaintedPeers, this); }

const std::vector<PaintedPeer*>& PaintedPeers() { return ThePaintedPeers; }

void PaintedPeer::PaintIfInvalid()
{
    if (FRecord.invalidations == 0)
        return;
    // Requests made since the last paint merge into this one.
    FRecord.invalidations = 0;
    // The count is already zero here, so an Invalidate made during PeerPaint waits for the next
    // pass, while a hidden window's request is dropped.
    PeerEvents* control = Events();
    if (!control || !FRecord.visible)
        return;
    ++FRecord.paints;
    FPainted = FPicture.Resize(FRecord.bounds.Width(), FRecord.bounds.Height());
    if (FPainted)
        control->PeerPaint(FPicture.Handle());
}

}  // namespace vcl::null
