/*
 * Keeps the published fields and methods in two lists and finds them by name, ignoring ASCII case.
 * A search runs from the front, so of two entries with the same name the one added first is found.
 */
#include "published_members.h"

#include <algorithm>

#include "unicode_string.h"

namespace vcl {
namespace {

template<class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name)
{
    auto found = std::find_if(
        members.begin(), members.end(), [name](const Member& member) { return SameText(member.name, name); });
    // The pointer leads into the vector itself, so a later addition or Clear can leave it
    // dangling.
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

void PublishedMembers::AddField(PublishedField field) { FFields.push_back(std::move(field)); }

void PublishedMembers::AddMethod(PublishedMethod method) { FMethods.push_back(std::move(method)); }

const PublishedField* PublishedMembers::FindField(std::string_view name) const { return FindByName(FFields, name); }

const PublishedMethod* PublishedMembers::FindMethod(std::string_view name) const { return FindByName(FMethods, name); }

void PublishedMembers::Clear()
{
    FFields.clear();
    FMethods.clear();
}

}  // namespace vcl
