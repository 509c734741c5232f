#pragma once

// What a peer reports to the control it was made for: one interface, handed to the peer when
// the toolkit makes it. A control answers the events of its own kind and leaves the others as
// they are here. The peer calls them until the control detaches it (ControlPeer::DetachControl),
// never after.

#include "gdi.h"
#include "types.h"
#include "unicode_string.h"

namespace vcl {

// A painted control's buffer as the backend copies it: its pixels, and a device context over
// them for backends that copy from one device context to another. Null bits: nothing to copy.
struct PaintedBuffer {
    GdiPixelBuffer pixels {nullptr, 0, 0, 0};
    HDC dc = nullptr;
};

class PeerEvents {
public:
    // A trackbar's slider: the user (or assistive technology) put it at this position.
    virtual void PeerPositionChanged(int /*position*/) { }
    // A trackbar's slider: the user now holds down one of its keys (true: the first went
    // down), or has let go of the last (false), see seam/keys_down.h.
    virtual void PeerKeysHeld(bool /*held*/) { }
    // A form's window: the window system moved or resized it. The frame is in desktop
    // coordinates; the client area is the part the form's controls stand in.
    virtual void PeerGeometryChanged(const TRect& /*frame*/, TSize /*client*/) { }
    // A form's close box: true lets the window close.
    virtual bool PeerCloseRequested() { return true; }
    // A form's window: the window system settled the frame's size or place only after the
    // form was placed, so the form places itself again by its Position.
    virtual void PeerPlaceAgain() { }
    // A painted control: paints it into its buffer, in device pixels for a screen of this
    // display scale.
    virtual PaintedBuffer PeerPaint(double /*scale*/) { return {}; }
    // What assistive technology reads as the control's description; the peer asks only when
    // assistive technology asks for it or listens for its changes.
    virtual UnicodeString PeerAccessibleDescription() { return {}; }

protected:
    ~PeerEvents() = default;
};

}  // namespace vcl
