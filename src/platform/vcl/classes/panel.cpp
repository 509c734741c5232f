#include "panel.h"

#include <algorithm>

namespace {

// Draws a bevel of the given width inside rect and returns what is left inside it. A raised
// bevel is lit at the top and left and shaded at the bottom and right; a lowered one the other
// way round.
TRect DrawBevel(TCanvas& canvas, TRect rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return rect;
    TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    for (int ring = 0; ring < width && rect.Width() > 0 && rect.Height() > 0; ++ring) {
        canvas.Brush()->SetColor(topLeft);
        canvas.FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
        canvas.FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
        canvas.Brush()->SetColor(bottomRight);
        canvas.FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
        canvas.FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
        rect = {rect.Left + 1, rect.Top + 1, std::max(rect.Left + 1, rect.Right - 1),
            std::max(rect.Top + 1, rect.Bottom - 1)};
    }
    return rect;
}

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(TControlStyle() << csAcceptsControls << csCaptureMouse << csClickEvents << csSetCaption
                                    << csDoubleClicks << csParentBackground);
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    if (FBevelOuter == Value)
        return;
    FBevelOuter = Value;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut Value)
{
    if (FBevelInner == Value)
        return;
    FBevelInner = Value;
    Invalidate();
}

void TPanel::SetBevelWidth(int Value)
{
    Value = std::max(1, Value);
    if (FBevelWidth == Value)
        return;
    FBevelWidth = Value;
    Invalidate();
}

void TPanel::Paint()
{
    TCanvas& canvas = *Canvas();
    TRect rect = ClientRect();
    // With the parent's background showing, the erased (transparent) buffer lets it through.
    if (!ParentBackground()) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(rect);
    }
    rect = DrawBevel(canvas, rect, FBevelOuter, FBevelWidth);
    rect = DrawBevel(canvas, rect, FBevelInner, FBevelWidth);
    if (!Caption().empty()) {
        canvas.Font()->Assign(*Font());
        canvas.TextRect(rect, Caption(), TTextFormat() << tfCenter << tfVerticalCenter << tfSingleLine);
    }
}
