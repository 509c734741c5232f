/*
 * Creates a child window and answers the messages a parent window must handle. The handling is a
 * free function that keeps no state: window, colour and graphic children come in with each call.
 */
#include "container_peer.h"

namespace vcl::win32 {

ContainerPeer::ContainerPeer(PeerEvents& events, std::string_view className)
    : WindowPeer<WinControlPeer>(events),
      FGraphics(nullptr)
{
    // A WS_CHILD window can't be created without a parent, hence the parking window.
    // WS_EX_CONTROLPARENT lets Tab reach the controls inside; WS_CLIPCHILDREN keeps the background
    // fill off them.
    Adopt(CreateTargetWindow(WindowClassFor(className, ClassKind::Child), WS_EX_CONTROLPARENT,
        WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, ParkingWindow(), this));
    // Only now is there a window handle to give it; the initialiser list ran before the window
    // existed.
    FGraphics = GraphicChildren(FWindow);
}

bool ContainerPeer::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    return HandleParentMessage(FWindow, FColor, FGraphics, message, wParam, lParam, result);
}

bool HandleParentMessage(HWND window, TColor color, const GraphicChildren& graphics, UINT message, WPARAM wParam,
    LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillSolidRect(reinterpret_cast<HDC>(wParam), &client, ColorToRGB(color));
        // Nonzero says the background is erased.
        result = 1;
        return true;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Sends any pending WM_ERASEBKGND first, so the graphic children land on top of the fill,
        // and validates the update region, without which WM_PAINT would keep coming.
        HDC dc = BeginPaint(window, &paint);
        graphics.Paint(dc);
        EndPaint(window, &paint);
        result = 0;
        return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (MessageTarget* child = TargetOf(reinterpret_cast<HWND>(lParam)))
            child->ParentNotified(message);
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC: {
        // Common controls ask their parent for the brush of the background they stand on.
        SetDCBrushColor(reinterpret_cast<HDC>(wParam), ColorToRGB(color));
        // A stock brush, so nobody has to delete it; its colour belongs to the device context and
        // is set anew for each request.
        result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace vcl::win32
