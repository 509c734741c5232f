/*
 * Draws on the device handle the canvas holds: fills go straight to it, text goes through the
 * active toolkit, and without a handle nothing is drawn.
 */
#include "canvas.h"

#include "toolkit.h"

void TCanvas::FillRect(const TRect& Rect)
{
    if (!FHandle)
        return;
    RECT area {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom};
    FillSolidRect(FHandle, &area, ColorToRGB(FBrush.Color()));
}

void TCanvas::TextRect(const TRect& Rect, const UnicodeString& Text, TTextFormat Format)
{
    if (!FHandle || Text.empty())
        return;
    if (const vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        toolkit->DrawText(FHandle, Rect, Text, FFont, Format);
}
