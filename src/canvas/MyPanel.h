#pragma once

// The shear panel: a panel that carries the two shear factors and draws, on every paint, a
// 130 x 100 rectangle, its inscribed ellipse and a word as one path whose points are sheared by
// those factors, hatched under the even-odd rule and outlined, over two dashed axes through the
// panel's centre. The figure's top-left corner sits at that centre.

#include <vcl.h>

#include "MyPanelFigure.h"

class TMyPanel : public TPanel {
private:
    float FXAddValue;  // how much of y is added to x: the matrix term m21
    float FYAddValue;  // how much of x is added to y: the matrix term m12
    shear::WordOutcome FWordOutcome = shear::WordOutcome::NotPainted;  // set by each paint

public:
    // Both factors start at 0.0, so the first paint shows the figure unsheared. Parent, bounds,
    // colour and style are the creator's to set.
    explicit TMyPanel(TComponent* AOwner);

    float XAddValue() const { return FXAddValue; }
    float YAddValue() const { return FYAddValue; }
    // A write takes effect only on a panel that has a parent and only when the value differs
    // (exactly) from the stored one; then it stores it and asks for one repaint.
    void SetXAddValue(float Value);
    void SetYAddValue(float Value);

    // What a screen reader is told of the panel, in Japanese when the user reads Japanese and
    // in English otherwise: a picture, named after the area it is, and described in words that
    // follow the factors (the shear and where the rectangle's corners land, MyPanelDescription.h)
    // and say whether the last paint drew the word. Every accepted write of a factor asks for a
    // repaint, so the new description is announced once the writes settle.
    TAccessibleRole AccessibleRole() const override { return arGraphic; }
    UnicodeString OwnAccessibleName() const override;
    UnicodeString AccessibleDescription() const override;
    // The same picture in a few words (MyPanelSummary.h): what the sliders speak once they
    // settle.
    UnicodeString AccessibleSummary() const override;

protected:
    void Paint() override;
};
