// What a control's window tells assistive technology of what the control shows: its
// description, kept while the control changes and worked out again once the changes settle:
// no key held down and the last change kAccessibleSettleMilliseconds old.

#include "control.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/timer_peer.h"
#include "seam/toolkit.h"

namespace {

// The keyboard as the settling sees it, one for the program: the controls the user holds a key
// down on, and the controls whose changes have been quiet for the settling time but wait for
// those keys to come up.
std::vector<const TControl*> ControlsWithKeysDown;
std::vector<TControl*> SettlingAfterKeys;

}  // namespace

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
        FDescriptionSettle = toolkit->CreateTimerPeer([this] { AccessibleDescriptionQuiet(); });
    }
    // The wait starts again, whatever keys are down.
    std::erase(SettlingAfterKeys, this);
    FDescriptionSettle->Start(kAccessibleSettleMilliseconds);
}

void TControl::AccessibleDescriptionQuiet()
{
    if (ControlsWithKeysDown.empty())
        AccessibleDescriptionSettled();
    else if (std::find(SettlingAfterKeys.begin(), SettlingAfterKeys.end(), this) == SettlingAfterKeys.end())
        SettlingAfterKeys.push_back(this);
}

void TControl::PeerKeysHeld(bool Held)
{
    if (!Held)
        LetGoOfKeys();
    else if (!std::exchange(FKeysHeld, true))
        ControlsWithKeysDown.push_back(this);
}

void TControl::LetGoOfKeys()
{
    if (!std::exchange(FKeysHeld, false))
        return;
    std::erase(ControlsWithKeysDown, this);
    if (ControlsWithKeysDown.empty())
        for (TControl* waiting : std::exchange(SettlingAfterKeys, {}))
            waiting->AccessibleDescriptionSettled();
}

void TControl::LeaveSettling()
{
    std::erase(SettlingAfterKeys, this);
    LetGoOfKeys();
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
