#include "canvas.h"

#include "seam/toolkit.h"

void TCanvas::FillRect(const TRect& Rect)
{
    if (!FHandle)
        return;
    // In logical pixels; the device context's scale says how many device pixels they span.
    const double scale = GetDCScale(FHandle);
    RECT area {DeviceExtent(Rect.Left, scale), DeviceExtent(Rect.Top, scale), DeviceExtent(Rect.Right, scale),
        DeviceExtent(Rect.Bottom, scale)};
    FillSolidRect(FHandle, &area, ColorToRGB(FBrush.Color()));
}

void TCanvas::TextRect(const TRect& Rect, const UnicodeString& Text, TTextFormat Format)
{
    if (!FHandle || Text.empty())
        return;
    if (const vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        toolkit->DrawText(FHandle, Rect, Text, FFont, Format);
}
