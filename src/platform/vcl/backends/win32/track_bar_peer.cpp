/*
 * Wraps the system's trackbar control and reports to its owner when the position changes and when
 * its keys are held. Settings go to the control as messages or style bits. News comes back two
 * ways: ParentNotified compares the control's position with FPosition, and HandleWindowMessage
 * watches the keyboard messages before the control gets them. FPosition must follow each change
 * made from the program, or the next notification would report it as the user's.
 */
#include "track_bar_peer.h"

#include <commctrl.h>

namespace vcl::win32 {
namespace {

constexpr int kThumbLength = 20;

bool IsTrackBarKey(WPARAM key)
{
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
    }
}

}  // namespace

TrackBarWindowPeer::TrackBarWindowPeer(PeerEvents& events) : WindowPeer<TrackBarPeer>(events)
{
    // No TBS_ENABLESELRANGE: the selection range is never shown.
    Adopt(CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_CLIPSIBLINGS | TBS_HORZ | TBS_FIXEDLENGTH, 0, 0, 0, 0,
        ParkingWindow(), nullptr, ProgramInstance(), nullptr));
    SendMessageW(FWindow, TBM_SETTHUMBLENGTH, kThumbLength, 0);
    // The control's class has its own window procedure, so its messages reach HandleWindowMessage
    // only through this subclass.
    RouteMessagesToTarget(FWindow);
}

void TrackBarWindowPeer::SetAccessibleValueDivisor(int divisor)
{
    FAccessibleFacts->trackBarScale = AccessibleValueScale(divisor);
}

void TrackBarWindowPeer::SetRange(int min, int max, int position)
{
    // Min before Max; the control clamps its position to each as it comes.
    SendMessageW(FWindow, TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(FWindow, TBM_SETRANGEMAX, FALSE, max);
    SendMessageW(FWindow, TBM_SETPOS, TRUE, position);
    // Read back because the control clamps: position 15 in a range of 0 to 10 is held as 10, and
    // remembering 15 would make the next notification look like a move.
    FPosition = int(SendMessageW(FWindow, TBM_GETPOS, 0, 0));
}

void TrackBarWindowPeer::SetSteps(int lineSize, int pageSize)
{
    SendMessageW(FWindow, TBM_SETLINESIZE, 0, lineSize);
    SendMessageW(FWindow, TBM_SETPAGESIZE, 0, pageSize);
}

void TrackBarWindowPeer::SetOrientation(TTrackBarOrientation orientation)
{
    // TBS_HORZ is zero, so taking TBS_VERT away is what makes the bar horizontal.
    ChangeStyle(TBS_VERT | TBS_HORZ, orientation == trVertical ? TBS_VERT : TBS_HORZ);
}

void TrackBarWindowPeer::SetTicks(TTickStyle style, TTickMark marks, int frequency)
{
    // TBS_BOTTOM is zero too: the bottom side is what remains once ChangeStyle has cleared the
    // other side bits.
    DWORD side = marks == tmBoth ? TBS_BOTH : marks == tmTopLeft ? TBS_TOP : TBS_BOTTOM;
    DWORD ticks = style == tsNone ? TBS_NOTICKS : style == tsAuto ? TBS_AUTOTICKS : 0;
    ChangeStyle(TBS_NOTICKS | TBS_AUTOTICKS | TBS_TOP | TBS_BOTTOM | TBS_BOTH, ticks | side);
    if (style == tsAuto)
        SendMessageW(FWindow, TBM_SETTICFREQ, WPARAM(frequency), 0);
    else if (style == tsManual)
        SendMessageW(FWindow, TBM_CLEARTICS, TRUE, 0);  // the ends only
}

// Notifications also come without a move, as when the user lets go of the thumb, so equal
// positions are dropped.
void TrackBarWindowPeer::ParentNotified(UINT /*message*/)
{
    int position = int(SendMessageW(FWindow, TBM_GETPOS, 0, 0));
    if (position == FPosition)
        return;
    // Stored before the event, so that a SetRange called from the handler has the last word on
    // FPosition.
    FPosition = position;
    if (PeerEvents* control = Events())
        control->PeerPositionChanged(position);
}

// Seen before the control handles them, which it still does.
bool TrackBarWindowPeer::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&)
{
    switch (message) {
    case WM_KEYDOWN:
        if (IsTrackBarKey(wParam) && FKeysDown.Press(int(wParam)))
            TellKeysHeld(true);
        break;
    case WM_KEYUP:
        // No key filter is needed here, since only trackbar keys are ever entered as pressed.
        if (FKeysDown.Release(int(wParam)))
            TellKeysHeld(false);
        break;
    case WM_KILLFOCUS:
        // The releases of the keys down now go to the window that has the keyboard.
        if (FKeysDown.ReleaseAll())
            TellKeysHeld(false);
        break;
    default: break;
    }
    return false;
}

void TrackBarWindowPeer::TellKeysHeld(bool held)
{
    if (PeerEvents* control = Events())
        control->PeerKeysHeld(held);
}

void TrackBarWindowPeer::ChangeStyle(DWORD remove, DWORD add)
{
    LONG_PTR style = GetWindowLongPtrW(FWindow, GWL_STYLE);
    SetWindowLongPtrW(FWindow, GWL_STYLE, (style & ~LONG_PTR(remove)) | LONG_PTR(add));
    // The system caches frame data, so a style set by SetWindowLongPtrW takes full effect only
    // after SWP_FRAMECHANGED.
    SetWindowPos(
        FWindow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(FWindow, nullptr, TRUE);
}

}  // namespace vcl::win32
