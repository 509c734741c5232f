#include "win_control.h"

#include <algorithm>

#include "seam/toolkit.h"
#include "seam/win_control_peer.h"

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, NoWindow {})
{
    if (vcl::Toolkit* toolkit = vcl::ActiveToolkit())
        AttachWindow(toolkit->CreateContainerPeer(EventsForPeer(), ClassName()));
}

TWinControl::TWinControl(TComponent* AOwner, NoWindow) : TControl(AOwner) { }

void TWinControl::AttachWindow(std::unique_ptr<vcl::WinControlPeer> APeer)
{
    FWindow = APeer.get();
    AttachPeer(std::move(APeer));
}

TWinControl::~TWinControl()
{
    // A form's fields name its children; the form's own part is gone by now, so they must not be
    // written while the children go.
    Unpublish();
    // Children go with their parent, whoever owns them; each leaves its owner's list as it goes.
    while (!FControls.empty())
        delete FControls.back();
    // Leave the parent while still a windowed control, so that it finds this in its tab list.
    if (Parent())
        Parent()->RemoveControl(this);
}

TControl* TWinControl::Controls(int Index) const
{
    if (Index < 0 || Index >= ControlCount())
        return nullptr;
    return FControls[std::size_t(Index)];
}

void TWinControl::SetParentBackground(bool Value)
{
    TControlStyle style = ControlStyle();
    SetControlStyle(Value ? style << csParentBackground : style >> csParentBackground);
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return FPendingTabOrder;
    const auto& list = Parent()->FTabList;
    auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : int(found - list.begin());
}

void TWinControl::SetTabOrder(int Value)
{
    if (!Parent()) {
        FPendingTabOrder = Value;
        return;
    }
    auto& list = Parent()->FTabList;
    std::erase(list, this);
    std::size_t index = Value < 0 || std::size_t(Value) > list.size() ? list.size() : std::size_t(Value);
    list.insert(list.begin() + std::ptrdiff_t(index), this);
    Parent()->UpdateTabChain();
}

void TWinControl::SetTabStop(bool Value)
{
    FTabStop = Value;
    if (FWindow)
        FWindow->SetTabStop(Value);
}

bool TWinControl::CanFocus() const
{
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return Peer() != nullptr;
}

void TWinControl::SetFocus()
{
    if (FWindow && CanFocus())
        FWindow->SetFocus();
}

bool TWinControl::Focused() const { return FWindow && FWindow->Focused(); }

TWinControl* TWinControl::FirstTabStop() const
{
    for (TWinControl* child : FTabList) {
        if (child->TabStop() && child->CanFocus())
            return child;
        if (TWinControl* inner = child->FirstTabStop())
            return inner;
    }
    return nullptr;
}

void TWinControl::ClientSizeChanged()
{
    // A child moved by its anchors may itself be a parent; its own children follow in turn.
    for (std::size_t i = 0; i < FControls.size(); ++i)
        FControls[i]->ApplyAnchors(ClientWidth(), ClientHeight());
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (std::size_t i = 0; i < FControls.size(); ++i)
        if (FControls[i]->ParentFont())
            FControls[i]->TakeParentFont();
}

void TWinControl::InsertControl(TControl* AControl)
{
    FControls.push_back(AControl);
    AControl->FParent = this;
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        FTabList.push_back(windowed);
        int wanted = windowed->FPendingTabOrder;
        windowed->FPendingTabOrder = -1;
        if (wanted >= 0)
            windowed->SetTabOrder(wanted);
        else
            UpdateTabChain();
    }
}

void TWinControl::RemoveControl(TControl* AControl)
{
    std::erase(FControls, AControl);
    AControl->FParent = nullptr;
    // Windowed controls leave from ~TWinControl at the latest, while they are still windowed.
    if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) {
        std::erase(FTabList, windowed);
        UpdateTabChain();
    }
    UpdateRowLabels();
}

void TWinControl::UpdateTabChain()
{
    for (std::size_t i = 0; i + 1 < FTabList.size(); ++i)
        if (FTabList[i]->FWindow && FTabList[i + 1]->FWindow)
            FTabList[i]->FWindow->SetTabSuccessor(FTabList[i + 1]->FWindow);
}

void TWinControl::UpdateRowLabels()
{
    for (TControl* child : FControls) {
        child->FRowLabel = RowLabelOf(*child);
        child->UpdateAccessibility();
    }
}

TControl* TWinControl::RowLabelOf(const TControl& AControl) const
{
    // The nearest visible control that starts left of it and shares some of its rows; the
    // control is named by it only when that is a label, not across another control.
    TControl* nearest = nullptr;
    for (TControl* other : FControls) {
        if (other == &AControl || !other->Visible() || other->Left() >= AControl.Left())
            continue;
        bool sharesRows
            = other->Top() < AControl.Top() + AControl.Height() && AControl.Top() < other->Top() + other->Height();
        if (sharesRows && (!nearest || other->Left() > nearest->Left()))
            nearest = other;
    }
    return nearest && nearest->AccessibleRole() == arStaticText ? nearest : nullptr;
}
