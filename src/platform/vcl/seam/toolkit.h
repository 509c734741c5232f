#pragma once

// The seam between the class library and the window system: one Toolkit object makes the
// controls' windows (peers), runs the event loop and answers what only the window system knows
// (theme colours, text metrics, the screen). A backend (backends/qt on Linux, backends/win32 on
// Windows, backends/null for tests) registers itself with RegisterToolkitBackend; the
// application object starts it and makes it the active one.

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gdi.h"
#include "text_format.h"
#include "toolkit_options.h"
#include "types.h"

class TFont;

namespace vcl {

class ControlPeer;
class FormPeer;
class PeerEvents;
class TimerPeer;
class TrackBarPeer;
class WinControlPeer;

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Windows for the controls; each reports to the events it is given (its control's).
    // className names the control's class ("TForm1"), for window systems that give each kind
    // of window a class of its own. A new window is hidden and has no parent.
    virtual std::unique_ptr<WinControlPeer> CreateContainerPeer(PeerEvents& events, std::string_view className) = 0;
    virtual std::unique_ptr<WinControlPeer> CreatePaintedPeer(PeerEvents& events, std::string_view className) = 0;
    virtual std::unique_ptr<ControlPeer> CreateLabelPeer(PeerEvents& events) = 0;
    virtual std::unique_ptr<TrackBarPeer> CreateTrackBarPeer(PeerEvents& events) = 0;
    virtual std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events, std::string_view className) = 0;
    // A one-shot timer of the event loop that runs elapsed when it is up (see timer_peer.h).
    virtual std::unique_ptr<TimerPeer> CreateTimerPeer(std::function<void()> elapsed) = 0;

    // Processes events until Quit is called.
    virtual void RunLoop() = 0;
    virtual void Quit() = 0;
    // Handles the events that are waiting (repaints included) and returns.
    virtual void ProcessEvents() = 0;

    // The theme's colour for a system colour index (see color.h).
    virtual COLORREF SystemColor(int index) const = 0;
    // The size of one line of text in the font.
    virtual TSize TextExtent(const TFont& font, std::u16string_view text) const = 0;
    // Draws text into a device context's buffer inside rect, clipped to it unless tfNoClip.
    virtual void DrawText(
        HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const = 0;

    // The language the user reads the program's text in, as the system's settings give it: a
    // language tag such as "ja-JP" or "en-US".
    virtual std::string UserLanguage() const = 0;

    // The primary screen, and the whole desktop across screens, in desktop coordinates.
    virtual TRect ScreenRect() const = 0;
    virtual TRect DesktopRect() const = 0;

    // The icon of every window, from an image file's bytes (.ico with all its sizes, or .png).
    // The bytes must stay as they are for as long as the program runs, as its resources do: the
    // toolkit may read them where they lie whenever a window needs an image of the icon.
    // False when the bytes hold no image the toolkit can read.
    virtual bool SetApplicationIcon(std::span<const std::byte> image) = 0;
};

struct ToolkitStart {
    std::unique_ptr<Toolkit> toolkit;  // set when the window system answered
    std::string problem;  // otherwise one line saying why not
};

// What a backend gives the layer. Registered during static initialisation, before main.
struct ToolkitBackend {
    // Connects to the window system. A program that describes itself has had its command line
    // read by then (classes/command_line.h): all that is left in it is the toolkit's options.
    ToolkitStart (*start)() = nullptr;
    // The name the program was started by, without its directory ("shearview"), for messages.
    std::string (*programName)() = nullptr;
    // Shows a problem the program cannot get past the way the system's programs do (a message
    // box on Windows), besides the line on stderr; null where stderr is the way.
    void (*showProblem)(std::string_view message) = nullptr;
    // The arguments the process was started with, its name first; null where programs read no
    // command line (a Windows program started from the desktop, which shows no console).
    std::vector<std::string> (*arguments)() = nullptr;
    // The toolkit's own options, which the program's command line lets through.
    ToolkitOptions toolkitOptions;
};

// Makes the backend the one StartToolkit uses. Returns true, so that a backend can register
// itself in the initialiser of a constant.
bool RegisterToolkitBackend(const ToolkitBackend& backend);
// The registered backend, or null in a program built without one.
const ToolkitBackend* RegisteredToolkitBackend();

// Connects to the window system through the registered backend. Without one the problem says
// that the program was built without a widget backend.
ToolkitStart StartToolkit();

// The toolkit controls make their windows with; null before Application->Initialize and after
// the application has finished. Controls made without one have no window.
Toolkit* ActiveToolkit();
void SetActiveToolkit(Toolkit* toolkit);

}  // namespace vcl
