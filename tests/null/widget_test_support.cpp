#include "widget_test_support.h"

#include <png_file.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "application.h"
#include "backends/null/form_peer.h"
#include "backends/null/timer_peer.h"
#include "backends/null/track_bar_peer.h"

namespace vcl::test {
namespace {

template<class Peer>
Peer& PeerOf(const TControl& control)
{
    auto* peer = dynamic_cast<Peer*>(control.Peer());
    if (!peer)
        throw std::runtime_error("the control has no window of that kind");
    return *peer;
}

}  // namespace

void ShowAndExpose(TForm& form)
{
    form.Show();
    Settle();
}

void Settle() { Application->ProcessMessages(); }

// No time passes in the null window system unless a test lets it: the waiting timers' time
// comes at once.
void SettleDescriptions()
{
    Settle();
    vcl::null::ElapseTimers();
    Settle();
}

void PressKey(const TControl& control, Key key)
{
    static constexpr vcl::null::TrackBarKey kKeys[] = {vcl::null::TrackBarKey::Left, vcl::null::TrackBarKey::Right,
        vcl::null::TrackBarKey::Up, vcl::null::TrackBarKey::Down, vcl::null::TrackBarKey::PageUp,
        vcl::null::TrackBarKey::PageDown, vcl::null::TrackBarKey::Home, vcl::null::TrackBarKey::End};
    PeerOf<vcl::null::TrackBarWindowPeer>(control).PressKey(kKeys[int(key)]);
    Settle();
}

void ResizeByUser(TForm& form, int clientWidth, int clientHeight)
{
    PeerOf<vcl::null::FormWindowPeer>(form).ResizeByUser(clientWidth, clientHeight);
    Settle();
}

bool RequestClose(TForm& form)
{
    bool closed = PeerOf<vcl::null::FormWindowPeer>(form).RequestClose();
    Settle();
    return closed;
}

const vcl::null::PeerRecord& RecordOf(const TControl& control)
{
    vcl::null::PeerRecord* record = vcl::null::RecordOfPeer(control.Peer());
    if (!record)
        throw std::runtime_error("the control has no window");
    return *record;
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (directory && *directory && pixels.bits)
        test_support::WritePng(pixels, std::string(directory) + "/" + name + ".png");
}

}  // namespace vcl::test
