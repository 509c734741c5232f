/*
 * Gives a control its toolkit window and paints it off-screen, handing back the pixels.
 */
#include "custom_control.h"

#include "control_peer.h"
#include "toolkit.h"

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        AttachPeer(toolkit->CreatePaintedPeer(*this));
}

// Stops the window's reports before FBuffer and FCanvas, which painting uses, are destroyed.
TCustomControl::~TCustomControl() { DetachPeer(); }

GdiPixelBuffer TCustomControl::PaintWindow(double scale)
{
    if (!FBuffer.Resize(Width(), Height(), scale))
        return {nullptr, 0, 0, 0};
    if (!ControlStyle().Contains(csOpaque))
        FBuffer.Clear();
    // Font and brush colour are set afresh each time, so changes Paint made to them don't carry
    // over.
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    FCanvas.SetHandle(FBuffer.Handle());
    Paint();
    FCanvas.SetHandle(nullptr);
    return FBuffer.Pixels();
}
