#pragma once

// The toolkit's side of one control: its window. The control owns its peer and tells it every
// change of what the window shows; the peer reports what the user did through the control's
// events (peer_events.h), until the control detaches it. Only the backends (backends/qt,
// backends/win32, backends/null) implement peers; the classes above never see the toolkit.
//
// Windowed controls' peers add focus and tab order (win_control_peer.h); peers that are objects
// of the system's accessibility add its part (accessible_peer.h).

#include "color.h"
#include "peer_events.h"
#include "unicode_string.h"

class TFont;

namespace vcl {

class AccessiblePeer;

class ControlPeer {
public:
    explicit ControlPeer(PeerEvents& events) : FEvents(&events) { }
    virtual ~ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;

    // The control is being destroyed: from now on the peer reports nothing to it.
    void DetachControl() { FEvents = nullptr; }
    // Where the peer reports; null once the control has detached it.
    PeerEvents* Events() const { return FEvents; }

    // Moves the window into the parent's window; null takes it out of any. The control shows
    // a window that has no parent's window to stand in only when it is a top-level window.
    virtual void SetParent(ControlPeer* parent) = 0;
    // In the parent's client coordinates; a form's window takes its frame's position and size.
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // A form's title or a label's text; controls that paint their caption themselves ignore it.
    virtual void SetCaption(const UnicodeString& caption) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // The background of windows the toolkit paints (forms); painted controls and labels ignore it.
    virtual void SetColor(TColor color) = 0;
    // An opaque window covers every pixel itself, so the toolkit erases nothing beneath it.
    virtual void SetOpaque(bool opaque) = 0;
    // Asks for one repaint; requests made before the toolkit gets to it merge into one.
    virtual void Invalidate() = 0;

    // The accessibility part; null for a window that is no object of the system's accessibility.
    virtual AccessiblePeer* Accessibility() = 0;

private:
    PeerEvents* FEvents;
};

}  // namespace vcl
