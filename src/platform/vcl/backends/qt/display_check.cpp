/*
 * Works out from the options and the environment which window system platforms Qt would try, and
 * looks for signs of a display without opening one. MissingDisplay comes first, since it stores
 * the options from which the guard's fatal line is later built. A display that looks present may
 * still fail to open; HoldMessage then ends the program with one line. Options, previous handler
 * and held messages are globals because a Qt message handler is a plain function with no object to
 * carry them.
 */
#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "classes/problem_report.h"

namespace vcl::qt {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

DisplayOptions TheOptions;

std::string XDisplay() { return TheOptions.display.empty() ? Environment("DISPLAY") : TheOptions.display; }

// The platforms Qt will try, in order, as QGuiApplication chooses them.
std::vector<std::string> CandidatePlatforms()
{
    std::string chosen = TheOptions.platform.empty() ? Environment("QT_QPA_PLATFORM") : TheOptions.platform;
    if (chosen.empty())
        chosen = Environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> platforms;
    // Entries are separated by semicolons and may carry arguments after a colon: "wayland:x;xcb"
    // gives wayland, then xcb. Blank entries are dropped.
    for (const QByteArray& entry : QByteArray::fromStdString(chosen).split(';')) {
        std::string name = entry.split(':').front().trimmed().toStdString();
        if (!name.empty())
            platforms.push_back(name);
    }
    return platforms;
}

bool WaylandSocketExists()
{
    std::string runtime = Environment("XDG_RUNTIME_DIR");
    std::string display = Environment("WAYLAND_DISPLAY");
    if (display.empty())
        display = "wayland-0";
    std::error_code ignored;
    // An absolute WAYLAND_DISPLAY replaces the runtime directory in the joined path. With the
    // error code, a failed lookup counts as no socket instead of throwing.
    return !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / display, ignored);
}

bool NeedsX(const std::vector<std::string>& platforms)
{
    for (const std::string& platform : platforms)
        if (platform == "xcb")
            return true;
    return false;
}

// The line for a platform that was tried and failed.
std::string FailedDisplayLine()
{
    std::vector<std::string> platforms = CandidatePlatforms();
    if (NeedsX(platforms))
        return "cannot open display " + XDisplay() + ": no X display available";
    if (!platforms.empty() && platforms.front().starts_with("wayland"))
        return "cannot open display " + Environment("WAYLAND_DISPLAY") + ": no Wayland display available";
    return "cannot start the window system platform \"" + (platforms.empty() ? std::string() : platforms.front())
        + "\"";
}

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler ThePreviousHandler = nullptr;
std::vector<HeldMessage> TheHeldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        ReportProblem(FailedDisplayLine());
        // Returning would let Qt abort; _Exit ends the process without running destructors or exit
        // handlers.
        std::_Exit(EXIT_FAILURE);
    }
    TheHeldMessages.push_back({type, text});
}

}  // namespace

std::optional<std::string> MissingDisplay(const DisplayOptions& options)
{
    TheOptions = options;
    std::vector<std::string> platforms = CandidatePlatforms();
    // One promising platform is enough: for "wayland;xcb" with no socket but DISPLAY=:0, the
    // second entry returns nothing.
    for (const std::string& platform : platforms) {
        if (platform == "xcb") {
            if (!XDisplay().empty())
                return std::nullopt;
        } else if (platform.starts_with("wayland")) {
            if (WaylandSocketExists())
                return std::nullopt;
        } else {
            return std::nullopt;  // offscreen, vnc, eglfs...: no display to look for
        }
    }
    if (NeedsX(platforms))
        return "cannot open display: no X display available (DISPLAY is not set)";
    return "cannot open display: no Wayland display available (no socket for WAYLAND_DISPLAY)";
}

StartupMessageGuard::StartupMessageGuard()
{
    TheHeldMessages.clear();
    // One guard at a time, as there is a single slot for the previous handler.
    ThePreviousHandler = qInstallMessageHandler(HoldMessage);
}

StartupMessageGuard::~StartupMessageGuard()
{
    // Restored before the replay, so that new messages are no longer added to the held list.
    qInstallMessageHandler(ThePreviousHandler);
    std::vector<HeldMessage> held = std::move(TheHeldMessages);
    TheHeldMessages.clear();
    for (const HeldMessage& message : held) {
        QMessageLogContext context;
        if (ThePreviousHandler)
            ThePreviousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

}  // namespace vcl::qt
