#pragma once

// What every windowed control's window does alike, over one HWND that the peer owns: bounds,
// visibility, font, focus, tab order, repaint requests, what assistive technology is told. The
// kinds of window (form, painted control, container, trackbar) add their own parts; labels have
// no window of their own and are painted by their parent's window (label_peer.h). What
// assistive technology is told beyond the system's own accessibility of the window is in
// accessible_object.h.

#include <memory>

#include "accessible_object.h"
#include "color.h"
#include "font.h"
#include "font_handles.h"
#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/win_control_peer.h"
#include "window_class.h"

namespace vcl::win32 {

class GraphicChildren;

// The window behind any peer of this backend, whatever its interface.
class Win32Peer {
public:
    virtual ~Win32Peer() = default;
    virtual HWND Window() const = 0;
    // The graphic controls shown inside this window; null where there can be none.
    virtual GraphicChildren* Graphics() { return nullptr; }
};

inline Win32Peer* Win32PeerOf(ControlPeer* peer) { return dynamic_cast<Win32Peer*>(peer); }

// The hidden top-level window that holds child windows while their control has no parent.
HWND ParkingWindow();

template<class Interface>
class WindowPeer : public Interface, public AccessiblePeer, public Win32Peer, public MessageTarget {
public:
    explicit WindowPeer(PeerEvents& events) : Interface(events)
    {
        FAccessibleFacts->describe = [this] {
            PeerEvents* control = this->Events();
            return control ? control->PeerAccessibleDescription() : UnicodeString();
        };
    }
    // Messages stop reaching the peer before its window goes, and accessible objects that
    // clients still hold stop answering for it. Every child window was destroyed with its own
    // control before this one.
    ~WindowPeer() override
    {
        FAccessibleFacts->window = nullptr;
        FAccessibleFacts->describe = nullptr;
        if (FWindow) {
            SetTarget(FWindow, nullptr);
            DestroyWindow(FWindow);
        }
    }
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    HWND Window() const override { return FWindow; }

    // A client asking for the window's accessible object is answered here, whatever the kind
    // of window; the kinds handle the other messages.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) final
    {
        if (message == WM_GETOBJECT && AnswerAccessibleObject(FAccessibleFacts, wParam, lParam, result))
            return true;
        return HandleWindowMessage(message, wParam, lParam, result);
    }

    void SetParent(ControlPeer* parent) override
    {
        Win32Peer* parentPeer = parent ? Win32PeerOf(parent) : nullptr;
        ::SetParent(FWindow, parentPeer ? parentPeer->Window() : ParkingWindow());
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        SetWindowPos(FWindow, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A child window without a parent's window stays hidden in the parking window.
    void SetVisible(bool visible) override { ShowWindow(FWindow, visible ? SW_SHOWNA : SW_HIDE); }
    void SetEnabled(bool enabled) override { EnableWindow(FWindow, enabled); }
    void SetCaption(const UnicodeString&) override { }
    void SetFont(const TFont& font) override { SendMessageW(FWindow, WM_SETFONT, WPARAM(FontHandle(font)), TRUE); }
    void SetColor(TColor color) override
    {
        FColor = color;
        InvalidateRect(FWindow, nullptr, TRUE);
    }
    void SetOpaque(bool opaque) override { FOpaque = opaque; }
    void SetTabStop(bool tabStop) override
    {
        LONG_PTR style = GetWindowLongPtrW(FWindow, GWL_STYLE);
        SetWindowLongPtrW(FWindow, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
    }
    // The dialog manager moves the focus along the order of the child windows: next goes
    // right after this one.
    void SetTabSuccessor(WinControlPeer* next) override
    {
        if (Win32Peer* nextPeer = next ? Win32PeerOf(next) : nullptr)
            SetWindowPos(nextPeer->Window(), FWindow, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // An opaque window covers every pixel itself, so nothing is erased first.
    void Invalidate() override { InvalidateRect(FWindow, nullptr, !FOpaque); }
    void SetFocus() override { ::SetFocus(FWindow); }
    bool Focused() const override { return GetFocus() == FWindow; }

    AccessiblePeer* Accessibility() override { return this; }
    // The system's accessibility takes a window's role from its window class, and its name from
    // its window text.
    void SetAccessibleRole(TAccessibleRole) override { }
    void SetAccessibleName(const UnicodeString& name) override { SetWindowTextW(FWindow, Wide(name)); }
    void AccessibleDescriptionMayHaveChanged() override { AnnounceAccessibleDescription(*FAccessibleFacts); }
    void SetAccessibleLabel(ControlPeer*) override { }

protected:
    // The messages of the window's own kind; false leaves one to the system's default handling.
    virtual bool HandleWindowMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

    void Adopt(HWND window)
    {
        FWindow = window;
        FAccessibleFacts->window = window;
        SetTarget(FWindow, this);
    }
    // Fills the client area with the window's colour.
    void EraseBackground(HDC dc) const
    {
        RECT client;
        GetClientRect(FWindow, &client);
        FillSolidRect(dc, &client, ColorToRGB(FColor));
    }

    HWND FWindow = nullptr;
    std::shared_ptr<AccessibleFacts> FAccessibleFacts = std::make_shared<AccessibleFacts>();
    TColor FColor = clBtnFace;
    bool FOpaque = false;
};

}  // namespace vcl::win32
