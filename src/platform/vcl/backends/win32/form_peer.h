#pragma once

// A form's window: a top-level window of the form class's own window class, with a caption,
// the system menu and a sizeable frame (minimise and maximise boxes as the border icons say),
// and its own taskbar button. Its client area holds the form's controls and paints its labels.
// It reports moves, resizes (where the anchors act) and the close box to the form.

#include "control_peer.h"
#include "graphic_children.h"
#include "seam/form_peer.h"

namespace vcl::win32 {

class FormWindowPeer final : public WindowPeer<FormPeer> {
public:
    FormWindowPeer(PeerEvents& events, std::string_view className);

    void SetParent(ControlPeer*) override { }
    // left and top place the frame; width and height are the frame's.
    void SetBounds(int left, int top, int width, int height) override;
    // Shown as a top-level window is shown first: activated, in its normal size.
    void SetVisible(bool visible) override;
    void SetCaption(const UnicodeString& caption) override;
    void SetAccessibleName(const UnicodeString&) override { }
    void SetBorderIcons(TBorderIcons icons) override;
    // The frame is the system's: how much larger than the client area it is, is known at once.
    TSize CreateFrame() override;

    GraphicChildren* Graphics() override { return &FGraphics; }

protected:
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ReportGeometry();

    GraphicChildren FGraphics;
    bool FApplyingBounds = false;
    HWND FLastFocus = nullptr;  // the control that had the focus when the window was deactivated
};

// Whether the window is a form's window of this backend.
bool IsFormWindow(HWND window);

}  // namespace vcl::win32
