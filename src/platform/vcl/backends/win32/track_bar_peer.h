#pragma once

// A trackbar's window: the common control msctls_trackbar32 (version 6, themed, through the
// program's manifest), with a thumb 20 pixels long and no selection range. It handles the keys
// and the mouse itself; the parent's WM_HSCROLL (WM_VSCROLL when vertical) says it moved, and
// the position is reported (PeerPositionChanged) only when it really changed. Its
// messages pass through the peer first (RouteMessagesToTarget), so that it answers for its
// accessible value and tells its trackbar when the user holds its keys down (its own
// WM_KEYDOWN, repeated while the key is down, and WM_KEYUP).

#include "control_peer.h"
#include "seam/keys_down.h"
#include "seam/track_bar_peer.h"

namespace vcl::win32 {

class TrackBarWindowPeer final : public WindowPeer<TrackBarPeer> {
public:
    explicit TrackBarWindowPeer(PeerEvents& events);

    void SetRange(int min, int max, int position) override;
    void SetSteps(int lineSize, int pageSize) override;
    void SetOrientation(TTrackBarOrientation orientation) override;
    void SetTicks(TTickStyle style, TTickMark marks, int frequency) override;
    // Clients read and set the value through the window's accessible object; the control
    // itself announces each change of its position, so of the value, to assistive technology.
    void SetAccessibleValueDivisor(int divisor) override;

    void ParentNotified(UINT message) override;

protected:
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ChangeStyle(DWORD remove, DWORD add);
    void TellKeysHeld(bool held);

    int FPosition = 0;  // the last position the control knows of
    KeysDown FKeysDown;
};

}  // namespace vcl::win32
