/*
 * Keeps the tree of owned components and tells its members when others come and go. An owner
 * deletes what it owns, while components without that tie can link to each other through
 * FreeNotification to hear of the other's end. Both kinds of link are stored at both ends and must
 * be changed at both ends together, or a destroyed component would leave a dangling pointer
 * behind.
 */
#include "component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    IncludeState(csDestroying);
    Unpublish();
    // Whoever asked to hear of this component's end hears it now, and forgets it.
    while (!FFreeNotifies.empty()) {
        // The link is taken apart on both sides before the call, so the listener may change either
        // list while it handles the notice.
        TComponent* listener = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        std::erase(listener->FFreeNotifies, this);
        listener->Notification(this, opRemove);
    }
    DestroyComponents();
    // The owner is already null when DestroyComponents is doing the deleting, so this runs only
    // for a component deleted on its own.
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const UnicodeString& NewName) { FName = NewName; }

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        return nullptr;
    return FComponents[std::size_t(Index)];
}

TComponent* TComponent::FindComponent(const UnicodeString& AName) const
{
    // Unnamed components have empty names, so an empty search would otherwise find one of them.
    if (AName.empty())
        return nullptr;
    auto found = std::find_if(FComponents.begin(), FComponents.end(),
        [&AName](TComponent* component) { return vcl::SameText(component->FName, AName); });
    return found == FComponents.end() ? nullptr : *found;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner == this || AComponent == this)
        return;
    // A component has one owner at a time; the old one lets go, with its own notifications, before
    // the new one takes over.
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->FOwner != this)
        return;
    // Whatever its name is now: a field holds a component, not a name.
    for (const vcl::PublishedField& field : FPublished.Fields())
        field.release(AComponent);
    // Sent while the component is still in the list; Notification skips the component itself when
    // passing the news down.
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::DestroyComponents()
{
    // The newest goes first. Unlinking before the delete keeps the destructor from coming back
    // into this list, and reading the list afresh each round allows for a destructor that deletes
    // siblings.
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        Remove(component);
        delete component;
    }
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // Links are made in pairs, so checking one side is enough to keep a repeated request from
    // adding a second.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(AComponent);
        AComponent->FFreeNotifies.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    std::erase(FFreeNotifies, AComponent);
    std::erase(AComponent->FFreeNotifies, this);
}

void TComponent::Loaded() { ExcludeState(csLoading); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove)
        RemoveFreeNotification(AComponent);
    // A notified component may destroy others; walk by index and stay inside the list.
    for (std::size_t i = FComponents.size(); i-- > 0;) {
        // If the list shrinks from 5 to 2 entries during the call at index 4, indexes 3 and 2 are
        // passed over and the walk resumes at 1.
        if (i >= FComponents.size())
            continue;
        if (FComponents[i] != AComponent)
            FComponents[i]->Notification(AComponent, Operation);
    }
}

void TComponent::Insert(TComponent* AComponent)
{
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    std::erase(FComponents, AComponent);
    AComponent->FOwner = nullptr;
}
