#pragma once

// Windows only: the window classes and the window procedure, which Qt's widgets have no need of.
//
// The window classes of the backend and the one window procedure behind them. Every window the
// backend makes for a control belongs to a class named after the layer's class that makes it
// ("TForm", "TCustomControl", "TWinControl"), registered once, and hands its messages to the
// object it was made for.

#include <string>
#include <string_view>

#include "gdi.h"

namespace vcl::win32 {

// What a window's messages go to.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // Handles one message of the window; false leaves it to the system's default handling.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // A notification that a child control sent to its parent (WM_HSCROLL, WM_VSCROLL), passed on
    // to the child's own target.
    virtual void ParentNotified(UINT /*message*/) { }
};

// The target of a window made by this backend (or of a common control it tagged); null else.
MessageTarget* TargetOf(HWND window);
// Tags a window, of any class, with its target.
void SetTarget(HWND window, MessageTarget* target);
// Lets a common control's target see its messages before the control does (a subclass, gone
// with the window).
void RouteMessagesToTarget(HWND control);

enum class ClassKind {
    TopLevel,  // the forms: the program's icon, redrawn whole when resized
    Child,  // painted controls and containers: redrawn whole when resized
};

// The class for a control class's name, registered on first use.
std::wstring WindowClassFor(std::string_view className, ClassKind kind);

// Makes a window of one of those classes for target.
HWND CreateTargetWindow(
    const std::wstring& windowClass, DWORD exStyle, DWORD style, HWND parent, MessageTarget* target);

// UTF-16 as the system spells it; the two are the same code units.
inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

HINSTANCE ProgramInstance();

}  // namespace vcl::win32
