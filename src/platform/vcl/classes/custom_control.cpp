/*
 * Backs a self-drawing control with a painted peer and turns each request to paint a device
 * context into a call of Paint on a prepared canvas. The context is lent to the canvas for that
 * call only.
 */
#include "custom_control.h"

#include <cstring>

#include "seam/toolkit.h"
#include "seam/win_control_peer.h"

namespace {

// Transparent black, row by row: a target's rows may lie within a wider image.
void EraseToTransparent(HDC target)
{
    GdiPixelBuffer pixels {};
    if (!GetDCPixelBuffer(target, &pixels) || !pixels.bits)
        return;
    for (std::int32_t row = 0; row < pixels.height; ++row)
        std::memset(pixels.bits + std::size_t(row) * std::size_t(pixels.stride), 0, std::size_t(pixels.width) * 4);
}

}  // namespace

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        AttachWindow(toolkit->CreatePaintedPeer(EventsForPeer(), ClassName()));
}

TCustomControl::~TCustomControl() { DetachPeer(); }

void TCustomControl::PaintWindow(HDC target)
{
    if (!target)
        return;
    // An opaque control is left unerased, so its Paint has to cover every pixel itself.
    if (!ControlStyle().Contains(csOpaque))
        EraseToTransparent(target);
    // Font and brush are set afresh each time, so whatever the last Paint left in them does not
    // carry over.
    FCanvas.Font()->Assign(*Font());
    FCanvas.Brush()->SetColor(Color());
    FCanvas.SetHandle(target);
    Paint();
    FCanvas.SetHandle(nullptr);
}
