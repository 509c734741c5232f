/*
 * Connects windows to the C++ objects that handle their messages. A window property holds each
 * window's MessageTarget; windows of the classes registered here get it from their creation
 * parameter, while system controls are subclassed and have theirs set through SetTarget. Both
 * procedures offer a message to the target first and fall back to the default handling when it
 * declines. The UTF-8 conversions serve the class names and other texts passed to the system.
 */
#include "window_class.h"

#include <set>

#include <commctrl.h>

namespace vcl::win32 {
namespace {

constexpr wchar_t kTargetProperty[] = L"ShearView.MessageTarget";

// Whether the window's target handled the message, with what result.
bool TargetHandled(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Looked up anew for each message, so after SetTarget(window, nullptr) the default handling
    // takes over at once.
    MessageTarget* target = TargetOf(window);
    return target && target->HandleMessage(message, wParam, lParam, result);
}

LRESULT CALLBACK TargetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // The target is stored before the dispatch below, so it sees WM_NCCREATE itself. Messages
        // sent even earlier, such as WM_GETMINMAXINFO, find no target and get the default
        // handling.
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetTarget(window, static_cast<MessageTarget*>(create->lpCreateParams));
    }
    if (LRESULT result = 0; TargetHandled(window, message, wParam, lParam, result))
        return result;
    // WM_NCDESTROY is the last message a window gets, and its properties must be removed before it
    // is gone.
    if (message == WM_NCDESTROY)
        RemovePropW(window, kTargetProperty);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK ControlSubclassProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR /*data*/)
{
    if (LRESULT result = 0; TargetHandled(window, message, wParam, lParam, result))
        return result;
    // A subclass must be removed before its window is gone; DefSubclassProc below still passes
    // this message on to the control.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, ControlSubclassProc, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

MessageTarget* TargetOf(HWND window)
{
    return window ? static_cast<MessageTarget*>(GetPropW(window, kTargetProperty)) : nullptr;
}

void SetTarget(HWND window, MessageTarget* target)
{
    if (target)
        SetPropW(window, kTargetProperty, target);
    else
        RemovePropW(window, kTargetProperty);
}

void RouteMessagesToTarget(HWND control) { SetWindowSubclass(control, ControlSubclassProc, 0, 0); }

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

// Registers a class at the first request for its name. The kind counts only then: a later call
// with the same name and another kind gets the class as it stands.
std::wstring WindowClassFor(std::string_view className, ClassKind kind)
{
    static std::set<std::wstring> registered;
    std::wstring name = WideFromUtf8(className);
    if (registered.contains(name))
        return name;
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    // A change of width or height invalidates the whole client area, not just the strip uncovered.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TargetWindowProc;
    windowClass.hInstance = ProgramInstance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // No class brush: every window erases its own background in its own colour.
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = name.c_str();
    if (kind == ClassKind::TopLevel) {
        // The icon group MAINICON, in the sizes the system asks for the caption and the taskbar.
        windowClass.hIcon = static_cast<HICON>(LoadImageW(ProgramInstance(), L"MAINICON", IMAGE_ICON,
            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(ProgramInstance(), L"MAINICON", IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    RegisterClassExW(&windowClass);
    registered.insert(name);
    return name;
}

// The system sends the first messages during this call, so the target must be ready to handle them
// before its owner has the window's handle.
HWND CreateTargetWindow(const std::wstring& windowClass, DWORD exStyle, DWORD style, HWND parent, MessageTarget* target)
{
    return CreateWindowExW(
        exStyle, windowClass.c_str(), L"", style, 0, 0, 0, 0, parent, nullptr, ProgramInstance(), target);
}

std::wstring WideFromUtf8(std::string_view text)
{
    // The system call treats a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    // The first call only measures. The length is passed explicitly, so no terminator is needed or
    // counted: the two bytes of "é" give a length of 1.
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

}  // namespace vcl::win32
