#pragma once

#include <vector>

#include "control_peer.h"
#include "paint_buffer.h"

namespace vcl::null {

// The window of a control that paints itself. It asks its control for the picture when the
// toolkit handles the waiting repaint requests (NullToolkit::ProcessEvents), as a window system
// would, in an image of its own of the window's size (display scale 1), and keeps the last one
// for a test to look at.
class PaintedPeer final : public RecordingWinPeer<WinControlPeer> {
public:
    explicit PaintedPeer(PeerEvents& events);
    ~PaintedPeer() override;

    // Paints the control when it asked for it since the last paint.
    void PaintIfInvalid();
    // The picture of the last paint; null bits before the first or when there was nothing.
    GdiPixelBuffer LastPicture() const { return FPainted ? FPicture.Pixels() : GdiPixelBuffer {nullptr, 0, 0, 0}; }

private:
    PaintBuffer FPicture;
    bool FPainted = false;
};

// The painted peers that exist, in the order they were made.
const std::vector<PaintedPeer*>& PaintedPeers();

}  // namespace vcl::null
