#pragma once

// The window of a painted control (TCustomControl, so TPanel): it has its control draw into its
// off-screen buffer, a DIB section in a memory device context, which one BitBlt then copies to
// the window; an opaque one is not erased first.

#include "control_peer.h"
#include "paint_buffer.h"

namespace vcl::win32 {

class PaintedPeer final : public WindowPeer<WinControlPeer> {
public:
    PaintedPeer(PeerEvents& events, std::string_view className);

    // The buffer of the last paint, kept for the next; null before the first.
    HDC Buffer() const { return FBuffer.Handle(); }

private:
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Paint();

    PaintBuffer FBuffer;
};

}  // namespace vcl::win32
