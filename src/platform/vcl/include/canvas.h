#pragma once

// A control's drawing surface while it paints. Handle is a gdi device context over the
// control's off-screen buffer, for drawing layers that work on device contexts; the canvas's own
// operations fill with the brush colour and write text in its font. Coordinates are the
// control's logical pixels, scaled by the device context's display scale.

#include "color.h"
#include "font.h"
#include "gdi.h"
#include "text_format.h"
#include "types.h"
#include "unicode_string.h"

class TBrush : public TObject {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }

private:
    TColor FColor = clWhite;
};

class TCanvas : public TObject {
public:
    // The device context while the control paints; null at any other time.
    HDC Handle() const { return FHandle; }
    void SetHandle(HDC Value) { FHandle = Value; }

    TBrush* Brush() { return &FBrush; }
    TFont* Font() { return &FFont; }

    // Fills the rectangle (right and bottom exclusive) with the brush colour.
    void FillRect(const TRect& Rect);
    // Writes the text inside the rectangle as the format says (left, centred or right; top,
    // centred or bottom; broken into lines with tfWordBreak), clipped to the rectangle unless
    // tfNoClip.
    void TextRect(const TRect& Rect, const UnicodeString& Text, TTextFormat Format);

private:
    HDC FHandle = nullptr;
    TBrush FBrush;
    TFont FFont;
};
