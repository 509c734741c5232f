/*
 * Paints the child windows of windowed controls and answers the messages a parent gets for its
 * children. PaintedPeer copies or blends the buffer its control fills, while ContainerPeer passes
 * its messages to HandleParentMessage with its window, colour and graphic children. That function
 * keeps no state, so another parent window can call it with its own. A false result leaves the
 * message to the caller.
 */
#include "painted_window.h"

#include "custom_control.h"
#include "win_control.h"

namespace vcl::win32 {

PaintedPeer::PaintedPeer(TCustomControl& control) : FControl(&control)
{
    Adopt(CreateTargetWindow(
        WindowClassFor(control.ClassName(), ClassKind::Child), 0, WS_CHILD | WS_CLIPSIBLINGS, ParkingWindow(), this));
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
    // FControl is null once ForgetControl has run; the window may still be asked to paint, and
    // then only validates its area.
    if (FControl) {
        GdiPixelBuffer pixels = FControl->PaintWindow();
        // PaintWindow comes first, since it fills the buffer that PaintedDC gives access to;
        // without pixels nothing is copied.
        if (HDC buffer = pixels.bits ? FControl->PaintedDC() : nullptr) {
            if (FOpaque) {
                BitBlt(target, 0, 0, pixels.width, pixels.height, buffer, 0, 0, SRCCOPY);
            } else {
                // AlphaBlend expects colours already multiplied by their alpha; a pixel with alpha
                // 0 leaves the erased background as it is.
                BLENDFUNCTION blend {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
                AlphaBlend(target, 0, 0, pixels.width, pixels.height, buffer, 0, 0, pixels.width, pixels.height, blend);
            }
        }
    }
    EndPaint(FWindow, &paint);
}

ContainerPeer::ContainerPeer(TWinControl& control) : FGraphics(nullptr)
{
    Adopt(CreateTargetWindow(WindowClassFor(control.ClassName(), ClassKind::Child), WS_EX_CONTROLPARENT,
        WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, ParkingWindow(), this));
    // The graphic children need the window's handle, which exists only after Adopt, so the member
    // starts with null and is replaced here.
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
        result = 1;
        return true;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        graphics.Paint(dc);
        EndPaint(window, &paint);
        result = 0;
        return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // lParam is the window of the control that scrolled. It is null for a window's own scroll
        // bar, and TargetOf then gives null, so nothing is passed on.
        if (MessageTarget* child = TargetOf(reinterpret_cast<HWND>(lParam)))
            child->ParentNotified(message);
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC: {
        // Common controls ask their parent for the brush of the background they stand on.
        SetDCBrushColor(reinterpret_cast<HDC>(wParam), ColorToRGB(color));
        // The stock brush takes the colour just set in this device context, so no brush has to be
        // made or deleted.
        result = reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace vcl::win32
