#pragma once

// An event of the class library: a handler method bound to the object it belongs to, called
// with the object that raised the event.
//
//   TNotifyEvent(this, &TForm1::TrackBar1Change)     // what a layout's "OnChange = ..." binds
//   if (FOnChange) FOnChange(this);                   // how a control raises it

#include <functional>
#include <utility>

class TObject;

class TNotifyEvent {
public:
    TNotifyEvent() = default;

    template<class T>
    TNotifyEvent(T* Object, void (T::*Method)(TObject* Sender))
        : FHandler([Object, Method](TObject* Sender) { (Object->*Method)(Sender); })
    {
    }

    explicit operator bool() const { return bool(FHandler); }
    void operator()(TObject* Sender) const
    {
        if (FHandler)
            FHandler(Sender);
    }

private:
    std::function<void(TObject*)> FHandler;
};
