#include "label.h"

#include "seam/control_peer.h"
#include "seam/toolkit.h"
#include "win_control.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    SetControlStyle(TControlStyle() << csSetCaption);
    SetBounds(0, 0, 65, 17);
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        AttachPeer(toolkit->CreateLabelPeer(EventsForPeer()));
    // A label read from a layout is sized once it is loaded, in the font the layout gives;
    // measuring it now would load the default font only to measure an empty caption.
    if (!AOwner || !AOwner->ComponentState().Contains(csLoading))
        AdjustBounds();
}

TLabel::~TLabel() { SetFocusControl(nullptr); }

void TLabel::SetAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* Value)
{
    if (FFocusControl == Value)
        return;
    if (FFocusControl) {
        if (FFocusControl->AccessibleLabel() == this)
            FFocusControl->SetFocusLabel(nullptr);
        RemoveFreeNotification(FFocusControl);
    }
    FFocusControl = Value;
    FFocusComponent = Value;
    if (FFocusControl) {
        FreeNotification(FFocusControl);
        FFocusControl->SetFocusLabel(this);
    }
}

void TLabel::CaptionChanged()
{
    // The control it names may stand in another parent, which does not hear of the change.
    if (FFocusControl && FFocusControl->AccessibleLabel() == this)
        FFocusControl->SetFocusLabel(this);
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusComponent) {
        FFocusControl = nullptr;
        FFocusComponent = nullptr;
    }
}

void TLabel::AdjustBounds()
{
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    const vcl::Toolkit* toolkit = vcl::ActiveToolkit();
    if (!toolkit)
        return;
    // An empty caption still takes the height of a line, as a space does.
    TSize extent = toolkit->TextExtent(*Font(), Caption().empty() ? UnicodeString(u" ") : Caption());
    SetBounds(Left(), Top(), extent.cx, extent.cy);
}
