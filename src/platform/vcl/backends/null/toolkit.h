#pragma once

// The null toolkit: a window system that shows nothing. Its peers keep what they are told in
// memory (peer_record.h), so that the widget layer, and the program's own classes above it, run
// headless in tests with no display and no toolkit library; a test raises what a user would do
// through the peers (a resize, a key, the close box). Text is measured by a fixed rule and not
// drawn; the screen is 1280 x 1024; the system colours are the classic Windows ones.

#include "seam/toolkit.h"

namespace vcl::null {

class NullToolkit final : public Toolkit {
public:
    NullToolkit();
    ~NullToolkit() override;

    std::unique_ptr<WinControlPeer> CreateContainerPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<WinControlPeer> CreatePaintedPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<ControlPeer> CreateLabelPeer(PeerEvents& events) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(PeerEvents& events) override;
    std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events, std::string_view className) override;
    // Its timers wait until a test lets their time come (timer_peer.h).
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> elapsed) override;

    // Handles what is waiting (the repaints) and returns: nothing else can happen without a
    // user, so the loop does not wait for Quit either.
    void RunLoop() override;
    void Quit() override { }
    // Paints every shown painted window that asked for a repaint, once.
    void ProcessEvents() override;

    COLORREF SystemColor(int index) const override;
    // Each character is half the font's pixel height wide (at least 1); a line is the pixel
    // height and a quarter tall.
    TSize TextExtent(const TFont& font, std::u16string_view text) const override;
    void DrawText(
        HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const override;

    // The user reads English.
    std::string UserLanguage() const override { return "en-US"; }

    TRect ScreenRect() const override;
    TRect DesktopRect() const override;
    // True for the bytes of an ICO or PNG file.
    bool SetApplicationIcon(std::span<const std::byte> image) override;
};

}  // namespace vcl::null
