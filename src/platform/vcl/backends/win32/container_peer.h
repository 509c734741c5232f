#pragma once

// The window of a windowed control that only holds others: it fills itself with its colour and
// paints its graphic children.

#include "control_peer.h"
#include "graphic_children.h"

namespace vcl::win32 {

class ContainerPeer final : public WindowPeer<WinControlPeer> {
public:
    ContainerPeer(PeerEvents& events, std::string_view className);

    GraphicChildren* Graphics() override { return &FGraphics; }

private:
    bool HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    GraphicChildren FGraphics;
};

// The part of a parent's window procedure that every parent shares: painting its background
// and graphic children, passing scroll notifications on to the control that sent them, and
// the background of the common controls inside it. False for any other message.
bool HandleParentMessage(HWND window, TColor color, const GraphicChildren& graphics, UINT message, WPARAM wParam,
    LPARAM lParam, LRESULT& result);

}  // namespace vcl::win32
