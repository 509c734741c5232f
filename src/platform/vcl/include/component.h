#pragma once

// A component: something with a name that belongs to an owner. The owner destroys the
// components it owns when it is destroyed itself, each exactly once; a component destroyed
// earlier leaves its owner's list first. Owning is not showing: a control's parent (TControl)
// is a separate link, and a control may be owned by one component and shown inside another.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "notify_event.h"
#include "object.h"
#include "published_members.h"
#include "set.h"
#include "unicode_string.h"

enum TComponentStateItem {
    csLoading,
    csDestroying
};
using TComponentState = Set<TComponentStateItem>;

enum TOperation {
    opInsert,
    opRemove
};

namespace vcl {
class FormLoader;
}

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    UnicodeString Name() const { return FName; }
    virtual void SetName(const UnicodeString& NewName);

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int Index) const;
    // The owned component of that name (ASCII case ignored), or null.
    TComponent* FindComponent(const UnicodeString& AName) const;

    // Takes AComponent into this component's list (out of its former owner's).
    void InsertComponent(TComponent* AComponent);
    // Lets AComponent go without destroying it; it then has no owner.
    void RemoveComponent(TComponent* AComponent);
    // Destroys every owned component, the last one first.
    void DestroyComponents();

    TComponentState ComponentState() const { return FComponentState; }

    // Asks to hear (through Notification) when AComponent is destroyed, whoever owns it.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // The fields and handlers this component publishes for its layout.
    const vcl::PublishedMembers& Published() const { return FPublished; }

protected:
    // Runs once the layout has been read into the component; clears csLoading.
    virtual void Loaded();
    // AComponent was inserted or is going away. The default passes it on to every owned
    // component, so siblings that refer to each other hear of it.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // Publishes a component field: the loader stores the layout's object of that name in it.
    //   Publish("TrackBar1", TrackBar1);
    template<class T>
    void Publish(std::string_view FieldName, T*& Field);
    // Publishes a handler that the layout's events bind to by name.
    //   Publish("TrackBar1Change", &TForm1::TrackBar1Change);
    template<class T>
    void Publish(std::string_view MethodName, void (T::*Method)(TObject* Sender));

    // Stops the published fields from being written: called by the first destructor that knows
    // the fields' owner is going away.
    void Unpublish() { FPublished.Clear(); }
    void IncludeState(TComponentStateItem Item) { FComponentState << Item; }
    void ExcludeState(TComponentStateItem Item) { FComponentState >> Item; }

private:
    friend class vcl::FormLoader;

    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);

    TComponent* FOwner = nullptr;
    UnicodeString FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    vcl::PublishedMembers FPublished;
};

template<class T>
void TComponent::Publish(std::string_view FieldName, T*& Field)
{
    static_assert(std::is_base_of_v<TComponent, T>, "published fields hold components");
    T** slot = &Field;
    FPublished.AddField({std::string(FieldName), vcl::ClassNameOf(typeid(T)),
        [slot](TComponent* component) {
            T* typed = dynamic_cast<T*>(component);
            if (!typed)
                return false;
            *slot = typed;
            return true;
        },
        [slot](TComponent* component) {
            if (*slot && static_cast<TComponent*>(*slot) == component)
                *slot = nullptr;
        }});
}

template<class T>
void TComponent::Publish(std::string_view MethodName, void (T::*Method)(TObject* Sender))
{
    static_assert(std::is_base_of_v<TComponent, T>, "published handlers belong to the component");
    T* self = dynamic_cast<T*>(this);
    if (self)
        FPublished.AddMethod({std::string(MethodName), TNotifyEvent(self, Method)});
}
