#pragma once

// A windowed control that paints itself. Its window asks for the picture (PeerPaint), and gets
// it from PaintWindow, a fixed routine: it gives the off-screen buffer the control's size
// (keeping it when the size is the same), erases it unless the control is opaque (csOpaque),
// and runs Paint with Canvas()->Handle() on the buffer. The window then copies the buffer to
// the screen.

#include "canvas.h"
#include "paint_buffer.h"
#include "win_control.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() { return &FCanvas; }

    // Paints the control into its buffer, in device pixels for a screen of this display scale,
    // and returns the pixels for the toolkit to copy; null bits when the control is empty or the
    // buffer could not be had.
    GdiPixelBuffer PaintWindow(double scale = 1.0);

protected:
    // Draws the control. The default leaves the erased buffer as it is.
    virtual void Paint() { }

private:
    vcl::PaintedBuffer PeerPaint(double scale) override;

    vcl::PaintBuffer FBuffer;
    TCanvas FCanvas;
};
