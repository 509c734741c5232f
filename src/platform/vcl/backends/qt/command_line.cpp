#include "command_line.h"

#include <QFile>
#include <QString>

#include "process_name.h"

namespace vcl::qt {
namespace {

// What Qt 6.4 takes from the command line and removes from QCoreApplication::arguments(): in
// QGuiApplication, QApplication and the xcb platform, with one dash or two. Under another
// platform the xcb ones stay in the arguments, where nothing reads them. --help lists the
// first three. -reverse is taken but changes nothing: the window keeps its designed layout,
// from left to right (toolkit.cpp).
constexpr ToolkitOption kQtOptions[] = {
    {"platform", OptionValue::Next, "name", "The window system to use: xcb (X11), wayland or offscreen."},
    {"display", OptionValue::Next, "display", "The X display to open, in place of $DISPLAY."},
    {"style", OptionValue::NextOrJoined, "style", "The widget style, for example Fusion."},
    {"stylesheet", OptionValue::NextOrJoined, {}, {}},
    {"platformpluginpath", OptionValue::Next, {}, {}},
    {"platformtheme", OptionValue::Next, {}, {}},
    {"plugin", OptionValue::Next, {}, {}},
    {"qmljsdebugger", OptionValue::NextOrJoined, {}, {}},
    {"qwindowgeometry", OptionValue::Next, {}, {}},
    {"qwindowicon", OptionValue::Next, {}, {}},
    {"qwindowtitle", OptionValue::Next, {}, {}},
    {"session", OptionValue::Next, {}, {}},
    {"reverse", OptionValue::None, {}, {}},
    {"widgetcount", OptionValue::None, {}, {}},
    {"testability", OptionValue::None, {}, {}},
    {"qdevel", OptionValue::None, {}, {}},
    // The xcb platform's.
    {"geometry", OptionValue::Next, {}, {}},
    {"title", OptionValue::Next, {}, {}},
    {"icon", OptionValue::Next, {}, {}},
    {"name", OptionValue::Next, {}, {}},
    {"visual", OptionValue::Next, {}, {}},
    {"nograb", OptionValue::None, {}, {}},
    {"dograb", OptionValue::None, {}, {}},
};

}  // namespace

std::vector<std::string> ProcessArguments()
{
    std::vector<std::string> arguments {ProcessName()};
    // The kernel's copy of argv: each argument ends with a zero byte. Read with QFile: a C++
    // stream would set up the standard library's locales on the way to the first frame.
    QFile file(QStringLiteral("/proc/self/cmdline"));
    std::string all = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    std::size_t start = all.find('\0');  // past argv[0]
    while (start != std::string::npos && start + 1 < all.size()) {
        const std::size_t end = all.find('\0', start + 1);
        arguments.push_back(all.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
        start = end;
    }
    return arguments;
}

std::optional<std::string> ToolkitOptionValue(const std::vector<std::string>& arguments, std::string_view option)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--")
            break;
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == option)
            return arguments[i + 1];
    }
    return std::nullopt;
}

ToolkitOptions QtOptions()
{
    return {kQtOptions, "Qt's documentation of QGuiApplication and QApplication lists every one of them."};
}

}  // namespace vcl::qt
