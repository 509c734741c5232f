#pragma once

// What setting a property may need besides its value while a layout is read: the form's
// published handlers, and references to components that may come later in the text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "notify_event.h"
#include "property_values.h"

class TComponent;
class TForm;

namespace vcl {

class LoadContext {
public:
    explicit LoadContext(TForm& form) : FForm(form) { }

    TForm& Form() const { return FForm; }
    // The handler the form publishes under that name, or null.
    const TNotifyEvent* FindHandler(std::string_view name) const;

    // A property that names another component of the form; bind runs once every component
    // exists, with the one of that name, and says what was expected when it does not fit.
    struct Reference {
        std::string componentName;
        int line = 0;
        std::string source;
        std::string property;
        std::function<PropertyProblem(TComponent*)> bind;
    };
    void Defer(Reference reference) { FReferences.push_back(std::move(reference)); }
    const std::vector<Reference>& References() const { return FReferences; }

private:
    TForm& FForm;
    std::vector<Reference> FReferences;
};

}  // namespace vcl
