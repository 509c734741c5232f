#pragma once

// The window of a control that paints itself. On each paint event an opaque control paints
// straight into the window's backing store (backing_store_view.h), which Qt then flushes to
// the screen, starting from the picture its last paint left there where that still stands
// (last_picture.h). Where the picture cannot go there (a control that is not opaque, drawn over
// its parent's background; a paint that renders the widget elsewhere, as a grab does; a backing
// store that is no raster image), the control paints into the widget's own buffer, which is
// then copied: as is when the control is opaque, over the parent's background otherwise.

#include <QWidget>

#include "control_peer.h"
#include "last_picture.h"
#include "paint_buffer.h"

namespace vcl::qt {

class PaintedWidget final : public QWidget, public AccessibleWidget {
public:
    // The peer whose events the widget asks for its picture; none at first.
    void SetPeer(const ControlPeer& peer) { FPeer = &peer; }
    void SetOpaque(bool opaque);

    // Whether a paint may go straight to the backing store (it may unless a test asks for the
    // buffer and copy in every paint, to compare the two).
    static void AllowBackingStorePaint(bool allowed);
    // The buffer of the last paint that needed one; null before the first.
    HDC Buffer() const { return FBuffer.Handle(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintThroughBuffer(PeerEvents& control, qreal scale);

    const ControlPeer* FPeer = nullptr;
    bool FOpaque = false;
    LastPicture FLastPicture;
    PaintBuffer FBuffer;
};

class PaintedPeer final : public WinWidgetPeer<WinControlPeer> {
public:
    explicit PaintedPeer(PeerEvents& events);
    void SetOpaque(bool opaque) override { FPainted->SetOpaque(opaque); }

private:
    PaintedWidget* FPainted;
};

}  // namespace vcl::qt
