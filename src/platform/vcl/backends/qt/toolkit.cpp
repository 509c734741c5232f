#include "toolkit.h"

#include <QLocale>
#include <QScreen>

#include "accessible_interfaces.h"
#include "buffer_text.h"
#include "command_line.h"
#include "container_peer.h"
#include "display_check.h"
#include "font_configuration.h"
#include "form_peer.h"
#include "label_peer.h"
#include "painted_peer.h"
#include "process_name.h"
#include "qt_conversions.h"
#include "system_palette.h"
#include "timer_peer.h"
#include "track_bar_peer.h"

namespace vcl::qt {
namespace {

ToolkitStart StartQtToolkit()
{
    std::vector<std::string> arguments = ProcessArguments();
    const DisplayOptions options {ToolkitOptionValue(arguments, "platform").value_or(""),
        ToolkitOptionValue(arguments, "display").value_or("")};
    if (std::optional<std::string> missing = MissingDisplay(options))
        return {nullptr, *missing};
    return {std::make_unique<QtToolkit>(std::move(arguments)), {}};
}

// Every executable that links this backend gets it as its toolkit.
[[maybe_unused]] const bool Registered
    = RegisterToolkitBackend({&StartQtToolkit, &ProcessName, nullptr, &ProcessArguments, QtOptions()});

}  // namespace

QtToolkit::QtToolkit(std::vector<std::string> arguments) : FArguments(std::move(arguments))
{
    for (std::string& argument : FArguments)
        FArgv.push_back(argument.data());
    FArgc = int(FArgv.size());
    FArgv.push_back(nullptr);
    // The desktop entry the windows belong to, which shells match them to for their icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SHEARVIEW_DESKTOP_FILE_NAME));
    LoadFontConfiguration();
    {
        StartupMessageGuard guard;
        FApplication = std::make_unique<QApplication>(FArgc, FArgv.data());
    }
    // The application ends when its main form closes, which the form says itself.
    FApplication->setQuitOnLastWindowClosed(false);
    // The window keeps its designed layout, from left to right, whatever -reverse asked: the
    // labels stand left of their sliders by the layout's pixels, and a slider mirrored alone
    // would move its thumb against the figure it shears.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    InstallAccessibleInterfaces();
}

QtToolkit::~QtToolkit() { RemoveAccessibleInterfaces(); }

std::unique_ptr<WinControlPeer> QtToolkit::CreateContainerPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<ContainerPeer>(events);
}

std::unique_ptr<WinControlPeer> QtToolkit::CreatePaintedPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<PaintedPeer>(events);
}

std::unique_ptr<ControlPeer> QtToolkit::CreateLabelPeer(PeerEvents& events) { return std::make_unique<LabelPeer>(events); }

std::unique_ptr<TrackBarPeer> QtToolkit::CreateTrackBarPeer(PeerEvents& events)
{
    return std::make_unique<TrackBarWindowPeer>(events);
}

std::unique_ptr<FormPeer> QtToolkit::CreateFormPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<FormWindowPeer>(events);
}

std::unique_ptr<TimerPeer> QtToolkit::CreateTimerPeer(std::function<void()> elapsed)
{
    return std::make_unique<LoopTimer>(std::move(elapsed));
}

void QtToolkit::RunLoop()
{
    FApplication->exec();
}

void QtToolkit::Quit() { FApplication->exit(0); }

void QtToolkit::ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

COLORREF QtToolkit::SystemColor(int index) const { return SystemPaletteColor(index); }

TSize QtToolkit::TextExtent(const TFont& font, std::u16string_view text) const { return MeasureText(font, text); }

void QtToolkit::DrawText(
    HDC dc, const TRect& rect, std::u16string_view text, const TFont& font, TTextFormat format) const
{
    DrawBufferText(dc, rect, text, font, format);
}

std::string QtToolkit::UserLanguage() const
{
    return QLocale::system().uiLanguages().value(0, QStringLiteral("en")).toStdString();
}

TRect QtToolkit::ScreenRect() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FromQRect(screen->geometry()) : TRect {};
}

TRect QtToolkit::DesktopRect() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FromQRect(screen->virtualGeometry()) : TRect {};
}

bool QtToolkit::SetApplicationIcon(std::span<const std::byte> image)
{
    // Read where they lie, not copied: the bytes last as long as the program (see toolkit.h).
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
    return FIcon.Set(bytes);
}

}  // namespace vcl::qt
