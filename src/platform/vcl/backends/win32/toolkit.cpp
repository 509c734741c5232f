#include "toolkit.h"

#include <commctrl.h>

#include "container_peer.h"
#include "font_handles.h"
#include "form_peer.h"
#include "label_peer.h"
#include "painted_peer.h"
#include "program_messages.h"
#include "timer_peer.h"
#include "track_bar_peer.h"

namespace vcl::win32 {
namespace {

ToolkitStart StartWin32Toolkit()
{
    INITCOMMONCONTROLSEX controls {sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&controls))
        return {nullptr, "the system's common controls (comctl32) could not be started"};
    if (!ParkingWindow())
        return {nullptr, "the system refused to make a window"};
    // The windows' accessible objects are handed to clients through COM, so the thread that
    // owns the windows must be in an apartment; one the program already chose will do.
    HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(apartment) && apartment != RPC_E_CHANGED_MODE)
        return {nullptr, "the system's component object model (COM) could not be started for the windows"};
    return {std::make_unique<Win32Toolkit>(SUCCEEDED(apartment)), {}};
}

// Every executable that links this backend gets it as its toolkit. A Windows program, started
// from the desktop with no console to answer on, reads no command line: its version is in the
// file's properties.
[[maybe_unused]] const bool Registered
    = RegisterToolkitBackend({&StartWin32Toolkit, &ProgramName, &ShowProblem, nullptr, {}});

HWND TheParkingWindow = nullptr;

// Common controls keep the window they were made in as the one they notify, whatever parent
// they are given later; the parking window passes what they send on to their parent of now.
class ParkingTarget final : public MessageTarget {
public:
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLORSTATIC: {
            HWND parent = GetParent(reinterpret_cast<HWND>(lParam));
            if (!parent || parent == TheParkingWindow)
                return false;
            result = SendMessageW(parent, message, wParam, lParam);
            return true;
        }
        default:
            return false;
        }
    }
};
ParkingTarget TheParkingTarget;

}  // namespace

HWND ParkingWindow()
{
    if (!TheParkingWindow)
        TheParkingWindow = CreateTargetWindow(
            WindowClassFor("TParkingWindow", ClassKind::Child), WS_EX_TOOLWINDOW, WS_POPUP, nullptr, &TheParkingTarget);
    return TheParkingWindow;
}

Win32Toolkit::Win32Toolkit(bool joinedApartment) : FJoinedApartment(joinedApartment) { }

Win32Toolkit::~Win32Toolkit()
{
    if (TheParkingWindow) {
        DestroyWindow(TheParkingWindow);
        TheParkingWindow = nullptr;
    }
    ReleaseFontHandles();
    if (FJoinedApartment)
        CoUninitialize();
}

std::unique_ptr<WinControlPeer> Win32Toolkit::CreateContainerPeer(PeerEvents& events, std::string_view className)
{
    return std::make_unique<ContainerPeer>(events, className);
}

std::unique_ptr<WinControlPeer> Win32Toolkit::CreatePaintedPeer(PeerEvents& events, std::string_view className)
{
    return std::make_unique<PaintedPeer>(events, className);
}

std::unique_ptr<ControlPeer> Win32Toolkit::CreateLabelPeer(PeerEvents& events) { return std::make_unique<LabelPeer>(events); }

std::unique_ptr<TrackBarPeer> Win32Toolkit::CreateTrackBarPeer(PeerEvents& events)
{
    return std::make_unique<TrackBarWindowPeer>(events);
}

std::unique_ptr<FormPeer> Win32Toolkit::CreateFormPeer(PeerEvents& events, std::string_view className)
{
    return std::make_unique<FormWindowPeer>(events, className);
}

namespace {

bool IsDialogKey(MSG& message)
{
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root && IsFormWindow(root) && IsDialogMessageW(root, &message);
}

void Dispatch(MSG& message)
{
    if (IsDialogKey(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

std::unique_ptr<TimerPeer> Win32Toolkit::CreateTimerPeer(std::function<void()> elapsed)
{
    return std::make_unique<LoopTimer>(std::move(elapsed));
}

void Win32Toolkit::RunLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
}

void Win32Toolkit::Quit() { PostQuitMessage(0); }

void Win32Toolkit::ProcessEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the loop that is waiting for it.
            PostQuitMessage(int(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

COLORREF Win32Toolkit::SystemColor(int index) const { return GetSysColor(index); }

TSize Win32Toolkit::TextExtent(const TFont& font, std::u16string_view text) const { return MeasureText(font, text); }

void Win32Toolkit::DrawText(
    HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const
{
    UINT flags = DT_NOPREFIX;
    flags |= format.Contains(tfCenter) ? DT_CENTER : format.Contains(tfRight) ? DT_RIGHT : DT_LEFT;
    flags |= format.Contains(tfVerticalCenter) ? DT_VCENTER : format.Contains(tfBottom) ? DT_BOTTOM : DT_TOP;
    if (format.Contains(tfWordBreak))
        flags |= DT_WORDBREAK;
    else
        flags |= DT_SINGLELINE;
    if (format.Contains(tfNoClip))
        flags |= DT_NOCLIP;
    RECT area {rect.Left, rect.Top, rect.Right, rect.Bottom};
    HGDIOBJ previousFont = SelectObject(dc, FontHandle(font));
    COLORREF previousColor = SetTextColor(dc, ColorToRGB(font.Color()));
    int previousMode = SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.data()), int(text.size()), &area, flags);
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousColor);
    SelectObject(dc, previousFont);
}

std::string Win32Toolkit::UserLanguage() const
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    const int length = LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    if (length <= 1)
        return "en";
    return std::string(name, name + length - 1);  // locale names are ASCII
}

TRect Win32Toolkit::ScreenRect() const
{
    // The whole screen, taskbar included: a form is centred on it as on any backend's.
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

TRect Win32Toolkit::DesktopRect() const
{
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// Every form's window class carries the executable's icon group MAINICON (window_class.cpp);
// an icon given as bytes has no use here.
bool Win32Toolkit::SetApplicationIcon(std::span<const std::byte>) { return false; }

}  // namespace vcl::win32
