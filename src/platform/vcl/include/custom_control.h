#pragma once

// A windowed control that paints itself. Its window asks for the picture (PeerPaint) and hands
// over the pixels to paint into: on Qt the window's backing store, the image the toolkit then
// copies to the screen, so the control keeps no buffer of its own. PaintWindow is the fixed
// routine that paints it there: it erases the target unless the control is opaque
// (csOpaque), and runs Paint with Canvas()->Handle() on the target.

#include "canvas.h"
#include "win_control.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() { return &FCanvas; }

    // Paints the control into target: a device context over pixels of the control's size (or
    // the part of it that is shown) in device pixels at the target's display scale. Nothing is
    // painted without a target.
    void PaintWindow(HDC target);

protected:
    // Draws the control. The default leaves the erased target as it is.
    virtual void Paint() { }

private:
    void PeerPaint(HDC target) override { PaintWindow(target); }

    TCanvas FCanvas;
};
