#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>

#include "process_name.h"

namespace vcl::qt {
namespace {

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The toolkit's options worth knowing about, for --help; QGuiApplication and QApplication
// document them all.
constexpr const char* kToolkitOptions = R"(
The toolkit's own options are accepted as well, among them:
  -platform <name>    The window system to use: xcb (X11), wayland or offscreen.
  -display <display>  The X display to open, in place of $DISPLAY.
  -style <style>      The widget style, for example Fusion.
  -reverse            Lays the window out from right to left.
Qt's documentation of QGuiApplication and QApplication lists every one of them.
)";

// The program's own options. Single-dash words are long options, as the toolkit's are, so that
// "-stylesheet" reads as one unknown word rather than as "-s -t -y -l -e -s -h ...".
class ProgramOptions {
public:
    explicit ProgramOptions(const ProgramDescription& program)
        : FHelp(QStringList {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help and exits.")),
          FVersion(QStringList {QStringLiteral("v"), QStringLiteral("version")},
              QStringLiteral("Shows the program's version and exits."))
    {
        FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        FParser.setApplicationDescription(FromView(program.summary) + u'.');
        FParser.addOption(FHelp);
        FParser.addOption(FVersion);
    }

    // False when something in the arguments is not an option of the program's.
    bool Parse(const QStringList& arguments) { return FParser.parse(arguments); }
    bool HelpAsked() const { return FParser.isSet(FHelp); }
    bool VersionAsked() const { return FParser.isSet(FVersion); }
    QString HelpText() const { return FParser.helpText(); }
    const QCommandLineParser& Parser() const { return FParser; }

private:
    QCommandLineParser FParser;
    QCommandLineOption FHelp;
    QCommandLineOption FVersion;
};

QStringList ToQStringList(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

void PrintOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The argument as it was typed that the parser reported as an unknown option by its name.
QString TypedOption(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        qsizetype start = 0;
        while (start < argument.size() && argument[start] == u'-')
            ++start;
        if (start > 0 && argument.mid(start).section(u'=', 0, 0) == name)
            return argument;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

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

std::optional<int> AnswerInformationRequest(const ProgramDescription& program, const std::vector<std::string>& arguments)
{
    ProgramOptions options(program);
    options.Parse(ToQStringList(arguments));
    if (options.HelpAsked()) {
        // The usage line names the program as QCoreApplication knows it; no display is opened.
        int argc = 1;
        std::string name = arguments.front();
        char* argv[] = {name.data(), nullptr};
        QCoreApplication application(argc, argv);
        PrintOut(options.HelpText() + QString::fromUtf8(kToolkitOptions));
        return 0;
    }
    if (options.VersionAsked()) {
        PrintOut(FromView(program.name) + u' ' + FromView(program.version) + u'\n');
        return 0;
    }
    return std::nullopt;
}

std::optional<std::string> RefusedArguments(const ProgramDescription& program, const QStringList& remaining)
{
    ProgramOptions options(program);
    const bool parsed = options.Parse(remaining);
    const QString help = QStringLiteral(" (%1 --help lists the options)").arg(FromView(program.name));
    const QStringList unknown = options.Parser().unknownOptionNames();
    if (!unknown.isEmpty())
        return (QStringLiteral("unknown option '") + TypedOption(remaining, unknown.front()) + u'\'' + help).toStdString();
    if (!parsed)
        return (options.Parser().errorText() + help).toStdString();
    const QStringList positional = options.Parser().positionalArguments();
    if (!positional.isEmpty())
        return (QStringLiteral("unexpected argument '") + positional.front() + QStringLiteral("': the program opens no file") + help).toStdString();
    return std::nullopt;
}

}  // namespace vcl::qt
