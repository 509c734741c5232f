#pragma once

// A windowed control that paints itself. The toolkit calls PaintWindow, a fixed routine: it
// gives the off-screen buffer the control's size (keeping it when the size is the same), erases
// it unless the control is opaque (csOpaque), and runs Paint with Canvas()->Handle() on the
// buffer. The toolkit then copies the buffer to the screen.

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
    // The device context over those pixels, for toolkits that copy from one device context to
    // another; null when there is no buffer.
    HDC PaintedDC() const { return FBuffer.Handle(); }

protected:
    // Draws the control. The default leaves the erased buffer as it is.
    virtual void Paint() { }

private:
    vcl::PaintBuffer FBuffer;
    TCanvas FCanvas;
};
