// What a control's window tells assistive technology of what the control shows: its
// description, kept while the control changes and worked out again once the changes settle.

#include "control.h"

#include <algorithm>

#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/timer_peer.h"
#include "seam/toolkit.h"

UnicodeString TControl::AccessibleDescription() const
{
    return FDescriptionFrom ? FDescriptionFrom->AccessibleSummary() : UnicodeString();
}

void TControl::SetAccessibleDescriptionFrom(TControl* Source)
{
    if (Source == FDescriptionFrom || Source == this)
        return;
    if (FDescriptionFrom)
        std::erase(FDescriptionFrom->FDescribed, this);
    FDescriptionFrom = Source;
    if (Source)
        Source->FDescribed.push_back(this);
    // A listener asks for it when it needs it; it hears of changes from the next settling on.
    FSettledDescription.reset();
}

void TControl::AccessibleDescriptionChanged()
{
    if (!FPeer)
        return;
    if (!FDescriptionSettle) {
        vcl::Toolkit* toolkit = vcl::ActiveToolkit();
        if (!toolkit)
            return;
        FDescriptionSettle = toolkit->CreateTimerPeer([this] { AccessibleDescriptionSettled(); });
    }
    FDescriptionSettle->Start(kAccessibleSettleMilliseconds);
}

UnicodeString TControl::SettledAccessibleDescription()
{
    if (!FSettledDescription)
        FSettledDescription = AccessibleDescription();
    return *FSettledDescription;
}

void TControl::AccessibleDescriptionSettled()
{
    RenewAccessibleDescription();
    for (TControl* described : FDescribed)
        described->RenewAccessibleDescription();
}

void TControl::RenewAccessibleDescription()
{
    FSettledDescription.reset();
    if (vcl::AccessiblePeer* accessible = FPeer ? FPeer->Accessibility() : nullptr)
        accessible->AccessibleDescriptionMayHaveChanged();
}

void TControl::ForgetAccessibleDescriptionLinks()
{
    if (FDescriptionFrom)
        std::erase(FDescriptionFrom->FDescribed, this);
    FDescriptionFrom = nullptr;
    for (TControl* described : FDescribed)
        described->FDescriptionFrom = nullptr;
    FDescribed.clear();
}
