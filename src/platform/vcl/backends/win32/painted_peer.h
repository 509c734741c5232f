#pragma once

// The window of a painted control (TCustomControl, so TPanel): it draws itself into its
// off-screen buffer, a DIB section in a memory device context, which one BitBlt then copies to
// the window; an opaque one is not erased first.

#include "control_peer.h"

namespace vcl::win32 {

class PaintedPeer final : public WindowPeer<WinControlPeer> {
public:
    PaintedPeer(PeerEvents& events, std::string_view className);

private:
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Paint();
};

}  // namespace vcl::win32
