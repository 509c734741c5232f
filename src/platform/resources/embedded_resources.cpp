/*
 * Keeps the embedded resources in a linked list threaded through the objects themselves:
 * construction links an object in, destruction takes it out, and FindResource walks the list from
 * its head.
 */
#include "resources.h"
#include "embedded_resource.h"

#include <cstdio>
#include <cstdlib>

namespace resources {
namespace {

// Constant-initialised: valid before any dynamic initialisation, in every translation unit.
constinit EmbeddedResource* gFirstResource = nullptr;

const EmbeddedResource* Find(std::string_view name)
{
    for (const EmbeddedResource* resource = EmbeddedResource::First(); resource; resource = resource->Next())
        if (resource->Name() == name)
            return resource;
    return nullptr;
}

}  // namespace

EmbeddedResource::EmbeddedResource(std::string_view name, std::span<const std::byte> bytes) noexcept
    : FName(name),
      FBytes(bytes),
      FNext(gFirstResource)
{
    // Searched before this object is linked; afterwards the search would find the object itself
    // and abort on every registration.
    if (Find(name)) {
        std::fprintf(
            stderr, "embedded resource \"%.*s\" is registered twice\n", static_cast<int>(name.size()), name.data());
        std::abort();
    }
    gFirstResource = this;
}

EmbeddedResource::~EmbeddedResource()
{
    // Walking the links instead of the objects lets one assignment unlink the head or a later
    // entry alike.
    for (EmbeddedResource** link = &gFirstResource; *link; link = &(*link)->FNext) {
        if (*link == this) {
            *link = FNext;
            return;
        }
    }
}

const EmbeddedResource* EmbeddedResource::First() { return gFirstResource; }

std::optional<std::span<const std::byte>> FindResource(std::string_view name)
{
    if (const EmbeddedResource* resource = Find(name))
        return resource->Bytes();
    return std::nullopt;
}

}  // namespace resources
