#pragma once

// Qt only: an X11 or Wayland session may have no display to open; Windows always has one.
//
// Finding out, before Qt is asked, whether there is a display to open; and, when Qt fails to
// open one all the same, saying so in one line instead of Qt's own abort with its long
// message.

#include <optional>
#include <string>

namespace vcl::qt {

// The toolkit's options on the command line that choose the display, which Qt prefers to the
// environment: -platform <name> over QT_QPA_PLATFORM, -display <display> over DISPLAY. Empty
// when not given.
struct DisplayOptions {
    std::string platform;
    std::string display;
};

// The one line saying why no window system platform can start, judged from what Qt would use
// (the options, then QT_QPA_PLATFORM, XDG_SESSION_TYPE, DISPLAY, WAYLAND_DISPLAY); nothing when
// one may. The options are kept for the guard's line below.
std::optional<std::string> MissingDisplay(const DisplayOptions& options = {});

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
