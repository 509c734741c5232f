/*
 * Has the control draw into an off-screen buffer and puts the finished picture on the window in
 * one step. BeginPaint sends a pending WM_ERASEBKGND, so a translucent control's colour is in the
 * window before Paint blends the buffer over it.
 */
#include "painted_peer.h"

namespace vcl::win32 {

PaintedPeer::PaintedPeer(PeerEvents& events, std::string_view className) : WindowPeer<WinControlPeer>(events)
{
    Adopt(CreateTargetWindow(
        WindowClassFor(className, ClassKind::Child), 0, WS_CHILD | WS_CLIPSIBLINGS, ParkingWindow(), this));
}

bool PaintedPeer::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/, LRESULT& result)
{
    switch (message) {
    case WM_ERASEBKGND:
        // An opaque control covers every pixel itself; a translucent one is drawn over its colour.
        if (!FOpaque)
            EraseBackground(reinterpret_cast<HDC>(wParam));
        result = 1;
        return true;
    case WM_PAINT:
        Paint();
        result = 0;
        return true;
    default:
        return false;
    }
}

void PaintedPeer::Paint()
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(FWindow, &paint);
    RECT client {};
    GetClientRect(FWindow, &client);
    PeerEvents* control = Events();
    // Without a control or a buffer nothing is drawn, but BeginPaint has still validated the
    // region, so WM_PAINT does not repeat endlessly.
    if (control && FBuffer.Resize(client.right, client.bottom)) {
        control->PeerPaint(FBuffer.Handle());
        if (FOpaque) {
            BitBlt(target, 0, 0, client.right, client.bottom, FBuffer.Handle(), 0, 0, SRCCOPY);
        } else {
            // At a constant alpha of 255 the buffer's own alpha decides; its colours must be
            // premultiplied.
            BLENDFUNCTION blend {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
            AlphaBlend(
                target, 0, 0, client.right, client.bottom, FBuffer.Handle(), 0, 0, client.right, client.bottom, blend);
        }
    }
    EndPaint(FWindow, &paint);
}

}  // namespace vcl::win32
