/*
 * Supplies a toolkit without a screen: it registers itself as the backend during static
 * initialisation, makes peers that record what they are told, and answers questions about colours,
 * text and screen size with fixed or computed values. Nothing happens by itself; painted windows
 * are drawn when ProcessEvents walks their list, and the focus is one pointer shared by all
 * windowed peers.
 */
#include "toolkit.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "container_peer.h"
#include "font.h"
#include "form_peer.h"
#include "label_peer.h"
#include "painted_peer.h"
#include "timer_peer.h"
#include "track_bar_peer.h"

namespace vcl::null {
namespace {

ToolkitStart StartNullToolkit() { return {std::make_unique<NullToolkit>(), {}}; }

std::string ProgramName()
{
    // The error code overload keeps an unreadable link from throwing; the fallback name is used
    // instead.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("program") : program.filename().string();
}

// The kernel's copy of argv: each argument ends with a zero byte.
std::vector<std::string> ProcessArguments()
{
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    // Splitting at zero bytes keeps empty arguments and spaces within one: "a", zero, zero, "b c",
    // zero gives three arguments. If the file cannot be opened, the list is empty.
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

// Every executable that links this backend gets it as its toolkit; the toolkit takes no
// options of its own.
[[maybe_unused]] const bool Registered
    = RegisterToolkitBackend({&StartNullToolkit, &ProgramName, nullptr, &ProcessArguments, {}});

// The classic Windows scheme, 0x00BBGGRR, for the indices of color.h.
constexpr std::array<COLORREF, kLastSystemColor + 1> kSystemColors = {{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
    0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933,
    0xF0F0F0,
}};

}  // namespace

WinControlPeer*& FocusedWindow()
{
    // Being local, the pointer is ready at the first call, whichever source makes it. It doesn't
    // own the window, so a focused peer clears it on destruction.
    static WinControlPeer* focused = nullptr;
    return focused;
}

NullToolkit::NullToolkit() = default;

NullToolkit::~NullToolkit() { FocusedWindow() = nullptr; }

std::unique_ptr<WinControlPeer> NullToolkit::CreateContainerPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<ContainerPeer>(events);
}

std::unique_ptr<WinControlPeer> NullToolkit::CreatePaintedPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<PaintedPeer>(events);
}

std::unique_ptr<ControlPeer> NullToolkit::CreateLabelPeer(PeerEvents& events) { return std::make_unique<LabelPeer>(events); }

std::unique_ptr<TrackBarPeer> NullToolkit::CreateTrackBarPeer(PeerEvents& events)
{
    return std::make_unique<TrackBarWindowPeer>(events);
}

std::unique_ptr<FormPeer> NullToolkit::CreateFormPeer(PeerEvents& events, std::string_view)
{
    return std::make_unique<FormWindowPeer>(events);
}

std::unique_ptr<TimerPeer> NullToolkit::CreateTimerPeer(std::function<void()> elapsed)
{
    return std::make_unique<LoopTimer>(std::move(elapsed));
}

// Returns after one pass instead of waiting for Quit, so a program run on this backend goes
// straight on to its shutdown.
void NullToolkit::RunLoop() { ProcessEvents(); }

void NullToolkit::ProcessEvents()
{
    // A paint may make or destroy windows; the list is read afresh each step.
    for (std::size_t i = 0; i < PaintedPeers().size(); ++i)
        PaintedPeers()[i]->PaintIfInvalid();
}

COLORREF NullToolkit::SystemColor(int index) const
{
    // An index outside the table gives 0, black, rather than a read past its end. Index 13 gives
    // 0xFF9933: blue FF, green 99, red 33.
    return index < 0 || index > kLastSystemColor ? 0 : kSystemColors[std::size_t(index)];
}

TSize NullToolkit::TextExtent(const TFont& font, std::u16string_view text) const
{
    // The sign of the height is ignored. Each UTF-16 unit is half the height wide, but at least 1,
    // and a line adds a quarter: "abcd" at height -12 measures 4 * 6 = 24 by 12 + 3 = 15.
    const int pixels = font.Height() < 0 ? -font.Height() : font.Height();
    return {int(text.size()) * std::max(1, pixels / 2), pixels + pixels / 4};
}

void NullToolkit::DrawText(HDC, const TRect&, std::u16string_view, const TFont&, TTextFormat) const { }

TRect NullToolkit::ScreenRect() const { return Bounds(0, 0, 1280, 1024); }

TRect NullToolkit::DesktopRect() const { return ScreenRect(); }

bool NullToolkit::SetApplicationIcon(std::span<const std::byte> image)
{
    static constexpr unsigned char kIco[] = {0, 0, 1, 0};
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto startsWith = [&](const auto& signature) {
        // The size is checked first, so an image shorter than the signature is refused without
        // reading past its end.
        return image.size() >= sizeof signature && std::memcmp(image.data(), signature, sizeof signature) == 0;
    };
    return startsWith(kIco) || startsWith(kPng);
}

}  // namespace vcl::null
