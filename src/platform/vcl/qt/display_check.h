#pragma once

// Qt only: an X11 or Wayland session may have no display to open; Windows always has one.
//
// Finding out, before Qt is asked, whether there is a display to open; and, when Qt fails to
// open one all the same, saying so in one line instead of Qt's own abort with its long
// message.

#include <optional>
#include <string>

namespace vcl::qt {

// The one line saying why no window system platform can start, judged from the environment
// Qt would use (QT_QPA_PLATFORM, XDG_SESSION_TYPE, DISPLAY, WAYLAND_DISPLAY); nothing when one
// may.
std::optional<std::string> MissingDisplay();

// While alive, Qt's messages are held back. A fatal one (the platform could not start after
// all) is turned into one line on stderr and the program exits with a failure status, as Qt
// would otherwise abort. When the guard ends the held messages go to the handler that was there
// before.
class StartupMessageGuard {
public:
    StartupMessageGuard();
    ~StartupMessageGuard();
    StartupMessageGuard(const StartupMessageGuard&) = delete;
    StartupMessageGuard& operator=(const StartupMessageGuard&) = delete;
};

}  // namespace vcl::qt
