#pragma once

// What a whole-process benchmark sees of a window's panel on the X server: each change the X
// server makes to the panel's pixels (XDamage), and the panel's pixels themselves, grabbed to
// tell a new picture from the one before. Both windows measured have the panel where the main
// window's layout puts it: 5 pixels in from the left, right and bottom, 70 from the top.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace shear::bench {

using Clock = std::chrono::steady_clock;

class PanelWatch {
public:
    // Watches the window; Ready() is false when the server has no XDamage.
    PanelWatch(Display* display, Window window);
    ~PanelWatch();
    PanelWatch(const PanelWatch&) = delete;
    PanelWatch& operator=(const PanelWatch&) = delete;

    bool Ready() const { return FDamage != None; }

    // The window's client size as the server has it now; the panel follows it.
    void ReadGeometry();
    int ClientWidth() const { return FWidth; }
    int ClientHeight() const { return FHeight; }

    // When the server next changed the panel's pixels, or nothing before the deadline. The
    // changes that come in one batch count once (a picture put in several requests).
    std::optional<Clock::time_point> NextPanelChange(Clock::time_point deadline);
    // Waits until the server has changed nothing of the window for `quiet`; false when that
    // does not happen before `limit` has passed.
    bool WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

    // The part of the panel the figure can reach (all of a small panel), as the server shows it.
    std::vector<std::uint8_t> GrabFigure() const;

private:
    // Reads what has come; true when a change of the panel was among it.
    bool DrainEvents();
    bool WaitForEvents(Clock::time_point deadline) const;

    Display* FDisplay;
    Window FWindow;
    Damage FDamage = None;
    int FDamageEventBase = 0;
    int FWidth = 0, FHeight = 0;
    Clock::time_point FLastChange {};
};

}  // namespace shear::bench
