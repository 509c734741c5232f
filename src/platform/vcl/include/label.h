#pragma once

// A label: one line of text in its font (the form's, while ParentFont holds). With AutoSize it
// takes the size of its text, measured with the font the toolkit actually uses; while a layout
// is being read that waits until the layout is complete. FocusControl names the control the
// label describes: assistive technology reads the label's text as that control's name.

#include "control.h"

class TWinControl;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    TAccessibleRole AccessibleRole() const override { return arStaticText; }

protected:
    void CaptionChanged() override;
    void FontChanged() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void AdjustBounds();

    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
    // The same object seen as a component, to recognise it while it is being destroyed.
    TComponent* FFocusComponent = nullptr;
};
