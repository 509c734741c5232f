#include "property_registry.h"

#include <vector>

#include "standard_properties.h"
#include "unicode_string.h"

namespace vcl {
namespace {

std::vector<PropertyEntry> TheProperties;
bool TheStandardPropertiesRegistered = false;

void RegisterStandardPropertiesOnce()
{
    if (TheStandardPropertiesRegistered)
        return;
    TheStandardPropertiesRegistered = true;
    RegisterStandardProperties();
}

}  // namespace

const PropertyEntry* FindProperty(const TComponent& target, std::string_view name)
{
    RegisterStandardPropertiesOnce();
    // The latest entry wins, so a class registered later can take over a name for itself.
    for (auto entry = TheProperties.rbegin(); entry != TheProperties.rend(); ++entry)
        if (SameText(entry->name, name) && entry->appliesTo(target))
            return &*entry;
    return nullptr;
}

void RegisterProperty(PropertyEntry entry)
{
    RegisterStandardPropertiesOnce();
    TheProperties.push_back(std::move(entry));
}

}  // namespace vcl
