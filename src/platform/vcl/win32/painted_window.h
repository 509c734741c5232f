#pragma once

// Child windows of windowed controls. A painted control (TCustomControl, so TPanel) draws
// itself into its off-screen buffer, a DIB section in a memory device context, which one BitBlt
// then copies to the window; an opaque one is not erased first. A container only holds others:
// it fills itself with its colour and paints its graphic children.

#include "graphic_children.h"
#include "window_peer.h"

class TCustomControl;
class TWinControl;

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

class ContainerPeer final : public WindowPeer<ControlPeer> {
public:
    explicit ContainerPeer(TWinControl& control);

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
