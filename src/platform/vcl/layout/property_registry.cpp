#include "property_registry.h"

#include "standard_properties.h"
#include "unicode_string.h"

namespace vcl {

const PropertyEntry* FindProperty(const TComponent& target, std::string_view name)
{
    // The latest entry wins, so a class listed later can take over a name for itself.
    const std::span<const PropertyEntry> entries = StandardProperties();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (SameText(entry->name, name) && entry->appliesTo(target))
            return &*entry;
    return nullptr;
}

}  // namespace vcl
