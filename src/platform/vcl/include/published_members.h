#pragma once

// What a form publishes for its layout: component fields the loader fills by the names of the
// layout's objects, and handlers it binds to events by name ("OnChange = TrackBar1Change").
// Names compare without regard to ASCII case, as the class library's identifiers do.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "notify_event.h"

class TComponent;

namespace vcl {

struct PublishedField {
    std::string name;
    std::string className;  // the field's declared class, for messages
    // Stores the component in the field when it is of the field's class; false otherwise.
    std::function<bool(TComponent*)> assign;
    // Empties the field when it holds the component (it is going away).
    std::function<void(TComponent*)> release;
};

struct PublishedMethod {
    std::string name;
    TNotifyEvent handler;
};

class PublishedMembers {
public:
    void AddField(PublishedField field);
    void AddMethod(PublishedMethod method);
    const PublishedField* FindField(std::string_view name) const;
    const PublishedMethod* FindMethod(std::string_view name) const;
    const std::vector<PublishedField>& Fields() const { return FFields; }
    void Clear();

private:
    std::vector<PublishedField> FFields;
    std::vector<PublishedMethod> FMethods;
};

}  // namespace vcl
