#pragma once

// The Win32 toolkit behind the class library: the common controls, the backend's window
// classes and the message loop, between Application->Initialize and the end of Run.

#include "seam/toolkit.h"

namespace vcl::win32 {

class Win32Toolkit final : public Toolkit {
public:
    // joinedApartment: the toolkit's start put the thread into a COM apartment, which it
    // leaves when it goes.
    explicit Win32Toolkit(bool joinedApartment);
    ~Win32Toolkit() override;

    std::unique_ptr<WinControlPeer> CreateContainerPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<WinControlPeer> CreatePaintedPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<ControlPeer> CreateLabelPeer(PeerEvents& events) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(PeerEvents& events) override;
    std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> elapsed) override;

    // GetMessage, TranslateMessage, DispatchMessage; a form's keys go through the dialog
    // manager first, so Tab and Shift+Tab move between its tab stops.
    void RunLoop() override;
    void Quit() override;
    void ProcessEvents() override;

    COLORREF SystemColor(int index) const override;
    TSize TextExtent(const TFont& font, std::u16string_view text) const override;
    void DrawText(
        HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const override;

    // The user's interface language (GetUserDefaultUILanguage) as its locale name.
    std::string UserLanguage() const override;

    // The primary screen, whose top-left corner is (0, 0), and the whole virtual screen.
    TRect ScreenRect() const override;
    TRect DesktopRect() const override;
    bool SetApplicationIcon(std::span<const std::byte> image) override;

private:
    bool FJoinedApartment;
};

}  // namespace vcl::win32
