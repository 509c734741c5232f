#pragma once

// The Qt toolkit behind the class library: one QApplication for the program's life between
// Application->Initialize and the end of Run, and the peers made with it.

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "first_frame_icon.h"
#include "seam/toolkit.h"

namespace vcl::qt {

class QtToolkit final : public Toolkit {
public:
    // Constructs the QApplication with the process's arguments, from which it takes the
    // toolkit's own options (see display_check.h for a display that fails to open).
    explicit QtToolkit(std::vector<std::string> arguments);
    ~QtToolkit() override;

    std::unique_ptr<WinControlPeer> CreateContainerPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<WinControlPeer> CreatePaintedPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<ControlPeer> CreateLabelPeer(PeerEvents& events) override;
    std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(PeerEvents& events) override;
    std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events, std::string_view className) override;
    std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> elapsed) override;

    void RunLoop() override;
    void Quit() override;
    void ProcessEvents() override;

    COLORREF SystemColor(int index) const override;
    TSize TextExtent(const TFont& font, std::u16string_view text) const override;
    void DrawText(
        HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const override;

    // The first of the user's interface languages as Qt reads them from the environment
    // (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
    std::string UserLanguage() const override;

    TRect ScreenRect() const override;
    TRect DesktopRect() const override;
    bool SetApplicationIcon(std::span<const std::byte> image) override;

private:
    // QApplication keeps references to argc and argv for its whole life, and takes its own
    // options out of them.
    std::vector<std::string> FArguments;
    std::vector<char*> FArgv;
    int FArgc = 0;
    std::unique_ptr<QApplication> FApplication;
    FirstFrameIcon FIcon;
};

}  // namespace vcl::qt
