#pragma once

// The window of a painted control (TCustomControl, so TPanel): it draws itself into its
// off-screen buffer, a DIB section in a memory device context, which one BitBlt then copies to
// the window; an opaque one is not erased first.

#include "control_peer.h"

class TCustomControl;

namespace vcl::win32 {

class PaintedPeer final : public WindowPeer<ControlPeer> {
public:
    explicit PaintedPeer(TCustomControl& control);

private:
    void ForgetControl() override { FControl = nullptr; }
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Paint();

    TCustomControl* FControl;
};

}  // namespace vcl::win32
