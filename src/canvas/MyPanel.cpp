/*
 * Keeps the two shear factors that Paint reads, storing each accepted change before requesting a
 * repaint.
 */
#include "MyPanel.h"

TMyPanel::TMyPanel(TComponent* AOwner) : TPanel(AOwner)
{
    FXAddValue = 0.0f;
    FYAddValue = 0.0f;
}

void TMyPanel::SetXAddValue(float Value)
{
    // A write made before Parent is set is dropped, not deferred.
    if (Parent() != nullptr && FXAddValue != Value) {
        FXAddValue = Value;
        Invalidate();
    }
}

void TMyPanel::SetYAddValue(float Value)
{
    // NaN differs even from itself, so writing it again still repaints.
    if (Parent() != nullptr && FYAddValue != Value) {
        FYAddValue = Value;
        Invalidate();
    }
}
