#include "form_peer.h"

#include "container_peer.h"

namespace vcl::win32 {
namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
// A top-level window with its own taskbar button, as the main form on the taskbar asks.
constexpr DWORD kFrameExStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

DWORD StyleFor(TBorderIcons icons)
{
    DWORD style = kFrameStyle;
    if (icons.Contains(biSystemMenu))
        style |= WS_SYSMENU;
    if (icons.Contains(biMinimize))
        style |= WS_MINIMIZEBOX;
    if (icons.Contains(biMaximize))
        style |= WS_MAXIMIZEBOX;
    return style;
}

}  // namespace

FormWindowPeer::FormWindowPeer(PeerEvents& events, std::string_view className)
    : WindowPeer<FormPeer>(events),
      FGraphics(nullptr)
{
    Adopt(CreateTargetWindow(
        WindowClassFor(className, ClassKind::TopLevel), kFrameExStyle, StyleFor(TBorderIcons()), nullptr, this));
    FGraphics = GraphicChildren(FWindow);
    // The class's icons (MAINICON) as the window's own, for the caption, the taskbar and Alt+Tab,
    // which ask the window for them.
    SendMessageW(FWindow, WM_SETICON, ICON_BIG, GetClassLongPtrW(FWindow, GCLP_HICON));
    SendMessageW(FWindow, WM_SETICON, ICON_SMALL, GetClassLongPtrW(FWindow, GCLP_HICONSM));
}

void FormWindowPeer::SetBounds(int left, int top, int width, int height)
{
    // The window's echo of bounds the form gave is not news to the form.
    FApplyingBounds = true;
    SetWindowPos(FWindow, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    FApplyingBounds = false;
}

void FormWindowPeer::SetCaption(const UnicodeString& caption) { SetWindowTextW(FWindow, Wide(caption)); }

void FormWindowPeer::SetBorderIcons(TBorderIcons icons)
{
    LONG_PTR style = GetWindowLongPtrW(FWindow, GWL_STYLE);
    constexpr LONG_PTR boxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    SetWindowLongPtrW(FWindow, GWL_STYLE, (style & ~boxes) | (LONG_PTR(StyleFor(icons)) & boxes));
    SetWindowPos(
        FWindow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

TSize FormWindowPeer::CreateFrame()
{
    RECT frame {0, 0, 0, 0};
    AdjustWindowRectEx(
        &frame, DWORD(GetWindowLongPtrW(FWindow, GWL_STYLE)), FALSE, DWORD(GetWindowLongPtrW(FWindow, GWL_EXSTYLE)));
    return {int(frame.right - frame.left), int(frame.bottom - frame.top)};
}

void FormWindowPeer::SetVisible(bool visible) { ShowWindow(FWindow, visible ? SW_SHOWNORMAL : SW_HIDE); }

void FormWindowPeer::ReportGeometry()
{
    PeerEvents* form = Events();
    if (!form || FApplyingBounds || IsIconic(FWindow))
        return;
    RECT frame;
    RECT client;
    GetWindowRect(FWindow, &frame);
    GetClientRect(FWindow, &client);
    form->PeerGeometryChanged({int(frame.left), int(frame.top), int(frame.right), int(frame.bottom)},
        {int(client.right), int(client.bottom)});
}

bool FormWindowPeer::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_MOVE:
    case WM_SIZE:
        ReportGeometry();
        result = 0;
        return true;
    case WM_CLOSE:
        // The form decides; the window itself goes with the form's peer.
        if (PeerEvents* form = Events())
            form->PeerCloseRequested();
        result = 0;
        return true;
    case WM_ACTIVATE:
        // Back to the control that had the focus, as dialogs do.
        if (LOWORD(wParam) == WA_INACTIVE) {
            FLastFocus = GetFocus();
        } else if (FLastFocus && IsChild(FWindow, FLastFocus)) {
            ::SetFocus(FLastFocus);
            result = 0;
            return true;
        }
        return false;
    default:
        return HandleParentMessage(FWindow, FColor, FGraphics, message, wParam, lParam, result);
    }
}

bool IsFormWindow(HWND window) { return dynamic_cast<FormWindowPeer*>(TargetOf(window)) != nullptr; }

}  // namespace vcl::win32
