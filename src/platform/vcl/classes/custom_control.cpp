#include "custom_control.h"

#include "seam/toolkit.h"
#include "seam/win_control_peer.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        AttachWindow(toolkit->CreatePaintedPeer(EventsForPeer(), ClassName()));
}

TCustomControl::~TCustomControl() { DetachPeer(); }

GdiPixelBuffer TCustomControl::PaintWindow(double scale)
{
    if (!FBuffer.Resize(Width(), Height(), scale))
        return {nullptr, 0, 0, 0};
    if (!ControlStyle().Contains(csOpaque))
        FBuffer.Clear();
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    FCanvas.SetHandle(FBuffer.Handle());
    Paint();
    FCanvas.SetHandle(nullptr);
    return FBuffer.Pixels();
}

vcl::PaintedBuffer TCustomControl::PeerPaint(double scale)
{
    GdiPixelBuffer pixels = PaintWindow(scale);
    return {pixels, pixels.bits ? FBuffer.Handle() : nullptr};
}
