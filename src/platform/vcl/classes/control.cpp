/*
 * Holds the state of a control and mirrors it to a native peer while there is one. Setters store
 * the new value before telling the peer, so a control works without a window and AttachPeer can
 * later send everything at once. Changes of position all pass through ChangeBounds, whose last
 * argument says where the change came from and so who still has to hear of it. What assistive
 * technology is told is compared with what it was told last, and only differences are sent.
 */
#include "control.h"

#include <algorithm>

#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/timer_peer.h"
#include "win_control.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.SetOnChange(TNotifyEvent(this, &TControl::FontChangedBy));
}

// The peer is detached before anything is taken apart and freed last. The font's callback is
// cleared so that it cannot call into a control that is going away.
TControl::~TControl()
{
    DetachPeer();
    FDescriptionSettle.reset();
    LeaveSettling();
    ForgetAccessibleDescriptionLinks();
    FFont.SetOnChange({});
    if (FParent)
        FParent->RemoveControl(this);
    FParent = nullptr;
    FPeer.reset();
}

void TControl::SetParent(TWinControl* AParent)
{
    if (FParent == AParent)
        return;
    // A control cannot be shown inside itself or inside one of its own children.
    for (const TControl* ancestor = AParent; ancestor; ancestor = ancestor->FParent)
        if (ancestor == this)
            return;
    if (FParent)
        FParent->RemoveControl(this);
    // The window moves first, so that the new parent can link it into its tab order.
    if (FPeer) {
        FPeer->SetParent(AParent ? AParent->Peer() : nullptr);
        FPeer->SetVisible(WindowShown(AParent));
    }
    if (AParent)
        AParent->InsertControl(this);
    // Anchor distances are measured against the parent, so a new parent needs a new origin.
    RecordAnchorOrigin();
    if (FParentFont && FParent)
        TakeParentFont();
    // A control is fully made by the time it is given a parent, so what it says of itself to
    // assistive technology is its own class's, not a base class's as it was in its constructor.
    FRowLabel = nullptr;
    AccessibleLayoutChanged();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    ChangeBounds(ALeft, ATop, AWidth, AHeight, BoundsChange::ByCode);
}

// ByCode moves the window and records a new anchor origin. ByAnchors moves the window but keeps
// the origin, so repeated resizes do not add up rounding errors. ByWindow does not send the bounds
// back to the window they came from.
void TControl::ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight, BoundsChange Change)
{
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Read before the fields change, for the comparison further down.
    int oldClientWidth = ClientWidth();
    int oldClientHeight = ClientHeight();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (FPeer && Change != BoundsChange::ByWindow)
        FPeer->SetBounds(FLeft, FTop, FWidth, FHeight);
    if (Change == BoundsChange::ByCode)
        RecordAnchorOrigin();
    if (Change != BoundsChange::ByWindow && (ClientWidth() != oldClientWidth || ClientHeight() != oldClientHeight))
        ClientSizeChanged();
    AccessibleLayoutChanged();
}

void TControl::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    // The two hooks stand on either side of the change: the first still sees the old value, the
    // second the new one.
    VisibleChanging(Value);
    FVisible = Value;
    // Becoming visible does not by itself show the window, as the parent may have none yet.
    if (FPeer)
        FPeer->SetVisible(WindowShown(FParent));
    VisibleChanged();
    AccessibleLayoutChanged();
}

void TControl::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    if (FPeer)
        FPeer->SetEnabled(Value);
}

void TControl::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    if (FPeer)
        FPeer->SetColor(Value);
    Invalidate();
}

void TControl::SetFont(const TFont* Value)
{
    // A null font is ignored. Otherwise the assignment reports back through FontChanged, which
    // informs the peer.
    if (Value)
        FFont.Assign(*Value);
}

// Turning this on takes the parent's font at once; turning it off leaves the present font in
// place.
void TControl::SetParentFont(bool Value)
{
    FParentFont = Value;
    if (Value && FParent)
        TakeParentFont();
}

void TControl::SetCaption(const UnicodeString& Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    if (FPeer)
        FPeer->SetCaption(Value);
    AccessibleLayoutChanged();
    CaptionChanged();
    Invalidate();
}

void TControl::SetAnchors(TAnchors Value)
{
    FAnchors = Value;
    // The new anchors hold from the present bounds and parent size, not from those recorded under
    // the old anchors.
    RecordAnchorOrigin();
}

void TControl::SetControlStyle(TControlStyle Value)
{
    if (FControlStyle == Value)
        return;
    bool backgroundChanged = FControlStyle.Contains(csParentBackground) != Value.Contains(csParentBackground);
    FControlStyle = Value;
    if (FPeer)
        FPeer->SetOpaque(Value.Contains(csOpaque));
    if (backgroundChanged)
        Invalidate();
}

// Also brings the accessible state up to date, so a setter that ends here needs no separate call
// for it. Without a peer there is nothing to redraw or tell.
void TControl::Invalidate()
{
    if (!FPeer)
        return;
    FPeer->Invalidate();
    UpdateAccessibility();
    AccessibleDescriptionChanged();
}

UnicodeString TControl::AccessibleName() const
{
    const TControl* label = AccessibleLabel();
    return label ? label->Caption() : OwnAccessibleName();
}

// A label set through SetFocusLabel comes first, even over the control's own name. The row's label
// is the last resort, for a control that is not static text and has no name.
TControl* TControl::AccessibleLabel() const
{
    if (FFocusLabel)
        return FFocusLabel;
    // Labels are named by their own text, whatever stands before them.
    if (AccessibleRole() == arStaticText || !OwnAccessibleName().empty())
        return nullptr;
    return FRowLabel;
}

void TControl::SetFocusLabel(TControl* Label)
{
    FFocusLabel = Label;
    UpdateAccessibility();
}

// Sends the whole stored state to the new peer, the parent first and visibility last, so that the
// window is set up before it can appear. A null peer just drops the old one.
void TControl::AttachPeer(std::unique_ptr<vcl::ControlPeer> APeer)
{
    FPeer = std::move(APeer);
    if (!FPeer)
        return;
    FPeer->SetParent(FParent ? FParent->Peer() : nullptr);
    FPeer->SetBounds(FLeft, FTop, FWidth, FHeight);
    FPeer->SetFont(FFont);
    FPeer->SetColor(FColor);
    FPeer->SetCaption(FCaption);
    FPeer->SetOpaque(FControlStyle.Contains(csOpaque));
    FPeer->SetEnabled(FEnabled);
    FPeer->SetVisible(WindowShown(FParent));
    FSettledDescription.reset();
    // A new peer has been told nothing, so the record is cleared and the next update sends every
    // value, even those equal to the defaults.
    FToldAccessibility = {};
    UpdateAccessibility();
}

void TControl::DetachPeer()
{
    if (FPeer)
        FPeer->DetachControl();
}

bool TControl::WindowShown(const TWinControl* AParent) const
{
    // A child window without a parent's window would become a top-level window of its own.
    return FVisible && (IsTopLevel() || (AParent && AParent->Peer()));
}

void TControl::UpdateAccessibility()
{
    vcl::AccessiblePeer* accessible = FPeer ? FPeer->Accessibility() : nullptr;
    if (!accessible)
        return;
    AccessibleState now {AccessibleRole(), AccessibleName(), AccessibleLabel(), true};
    AccessibleState& told = FToldAccessibility;
    if (!told.told || now.role != told.role)
        accessible->SetAccessibleRole(now.role);
    if (!told.told || now.name != told.name)
        accessible->SetAccessibleName(now.name);
    // The label is compared as a control but passed on as its peer, which is null if the label has
    // no window.
    if (!told.told || now.label != told.label)
        accessible->SetAccessibleLabel(now.label ? now.label->Peer() : nullptr);
    told = std::move(now);
}

void TControl::AccessibleLayoutChanged()
{
    // The parent handles the row labels of its children, so a control inside one leaves the update
    // to it.
    if (FParent)
        FParent->UpdateRowLabels();
    else
        UpdateAccessibility();
}

void TControl::FontChanged()
{
    // A font set on the control itself ends its tie to the parent's font; one copied by
    // TakeParentFont does not.
    if (!FTakingParentFont)
        FParentFont = false;
    if (FPeer)
        FPeer->SetFont(FFont);
    Invalidate();
}

void TControl::RecordAnchorOrigin()
{
    // Without a parent its size is recorded as 0, and AnchorAxis then leaves a control anchored to
    // neither edge where it is.
    FAnchorOrigin
        = {FLeft, FTop, FWidth, FHeight, FParent ? FParent->ClientWidth() : 0, FParent ? FParent->ClientHeight() : 0};
}

void TControl::ApplyAnchors(int ParentClientWidth, int ParentClientHeight)
{
    vcl::AnchoredBounds placed = vcl::AnchorBounds(FAnchorOrigin, FAnchors, ParentClientWidth, ParentClientHeight);
    ChangeBounds(placed.left, placed.top, placed.width, placed.height, BoundsChange::ByAnchors);
}

// Needs a parent; callers check for one. The flag must be up during Assign, because FontChanged
// runs inside that call and would otherwise clear FParentFont.
void TControl::TakeParentFont()
{
    FTakingParentFont = true;
    FFont.Assign(*FParent->Font());
    FTakingParentFont = false;
}

void TControl::FontChangedBy(TObject* /*Sender*/) { FontChanged(); }
