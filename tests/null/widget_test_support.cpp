/*
 * Lets tests act on the null backend's windows and read back what those windows were told. The
 * acting helpers find a control's window through Peer(), cast it to the kind they need, and call
 * Settle afterwards so that the queued messages have run before the test looks. The reading
 * helpers go through RecordOf and copy fields out of the record, without settling first, so a test
 * that has just changed something may need to settle itself. A control without the window asked
 * for ends in std::runtime_error.
 */
#include "widget_test_support.h"

#include <png_file.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "application.h"
#include "backends/null/form_peer.h"
#include "backends/null/timer_peer.h"
#include "backends/null/track_bar_peer.h"
#include "label.h"
#include "track_bar.h"

namespace vcl::test {
namespace {

// The pointer cast gives null both for a missing window and for one of another kind, so both end
// in the same exception.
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
    // Messages run first so that any timer they start is already waiting when the timers elapse;
    // the second Settle runs what the timers queued.
    Settle();
    vcl::null::ElapseTimers();
    Settle();
}

void PressKey(const TControl& control, Key key)
{
    // Indexed by the value of key, so the order here must match the order of Key's enumerators.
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
    // The answer is kept until the messages that closing queued have run, so the caller sees their
    // effects too.
    bool closed = PeerOf<vcl::null::FormWindowPeer>(form).RequestClose();
    Settle();
    return closed;
}

const vcl::null::PeerRecord& RecordOf(const TControl& control)
{
    vcl::null::PeerRecord* record = vcl::null::RecordOfPeer(control.Peer());
    if (!record)
        throw std::runtime_error("the control has no window");
    // This is the record itself, not a copy: tests compare its address with another record's
    // parent or accessibleLabel.
    return *record;
}

// The null window system shows what each window was told last: its record.

ShownWindow ShownWindowOf(const TWinControl& control)
{
    const vcl::null::PeerRecord& record = RecordOf(control);
    ShownWindow shown {record.bounds, record.visible, record.caption};
    // No frame: a form's window is its client area.
    if (dynamic_cast<vcl::null::FormWindowPeer*>(control.Peer()))
        shown.bounds = Bounds(0, 0, record.bounds.Width(), record.bounds.Height());
    // A window's own flag says nothing of its ancestors, so a visible panel in a hidden form comes
    // out as not shown.
    for (const vcl::null::PeerRecord* parent = record.parent; parent; parent = parent->parent)
        shown.visible = shown.visible && parent->visible;
    return shown;
}

ShownLabel ShownLabelOf(const TLabel& label)
{
    const vcl::null::PeerRecord& record = RecordOf(label);
    return {record.caption, record.fontName, record.fontHeight};
}

ShownTrackBar ShownTrackBarOf(const TTrackBar& track)
{
    const vcl::null::PeerRecord& record = RecordOf(track);
    ShownTrackBar shown;
    shown.min = record.min;
    shown.max = record.max;
    shown.position = record.position;
    shown.lineSize = record.lineSize;
    shown.pageSize = record.pageSize;
    shown.orientation = record.orientation;
    // With tsNone the sides and interval keep ShownTrackBar's defaults. With tsManual one interval
    // spans the range: -300 to 300 gives 600.
    if (record.tickStyle != tsNone) {
        shown.tickSides = record.tickMarks;
        // Manual ticks: the two ends only.
        shown.tickInterval = record.tickStyle == tsManual ? record.max - record.min : record.tickFrequency;
    }
    return shown;
}

// A screen reader asks the window for its description, which asks its control.
AccessibleReading ReadAccessible(const TControl& control)
{
    const vcl::null::PeerRecord& record = RecordOf(control);
    vcl::PeerEvents* events = control.Peer()->Events();
    // The name comes from the record, but the description is asked of the control now; without
    // events it is empty.
    return {record.accessibleName, events ? events->PeerAccessibleDescription() : UnicodeString()};
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    // Does nothing unless the variable names a directory and there are pixels.
    if (directory && *directory && pixels.bits)
        test_support::WritePng(pixels, std::string(directory) + "/" + name + ".png");
}

}  // namespace vcl::test
