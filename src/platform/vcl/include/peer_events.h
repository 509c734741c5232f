#pragma once

// What a peer reports to the control it was made for: one interface, handed to the peer when
// the toolkit makes it. A control answers the events of its own kind and leaves the others as
// they are here. The peer calls them until the control detaches it (ControlPeer::DetachControl),
// never after.

#include "gdi.h"
#include "types.h"
#include "unicode_string.h"

namespace vcl {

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
    // A painted control: paints its picture into the target the window gives it for this paint,
    // a device context over pixels the window owns (on Qt the window's backing store itself),
    // in device pixels at the target's display scale, its pixel (0, 0) the control's top-left
    // corner. The target may be smaller than the control, where the window shows only part of
    // it; it lasts only for the call.
    virtual void PeerPaint(HDC /*target*/) { }
    // What assistive technology reads as the control's description; the peer asks only when
    // assistive technology asks for it or listens for its changes.
    virtual UnicodeString PeerAccessibleDescription() { return {}; }

protected:
    ~PeerEvents() = default;
};

}  // namespace vcl
