#pragma once

// The registration of one embedded resource. Only the sources that embed_resources() generates
// use this; everything else looks resources up with FindResource (resources.h).

#include <cstddef>
#include <span>
#include <string_view>

namespace resources {

// One resource compiled into the executable, defined at namespace scope by its generated
// source. Its constructor links it into the registry that FindResource searches. The
// registry's head is constant-initialised, so it is ready before any constructor of any
// translation unit runs: registration works whatever order the translation units are
// initialised in. A second resource of a name already registered is a build fault; it is
// reported on stderr and the program stops before main.
class EmbeddedResource {
public:
    EmbeddedResource(std::string_view name, std::span<const std::byte> bytes) noexcept;
    ~EmbeddedResource();
    EmbeddedResource(const EmbeddedResource&) = delete;
    EmbeddedResource& operator=(const EmbeddedResource&) = delete;

    std::string_view Name() const { return FName; }
    std::span<const std::byte> Bytes() const { return FBytes; }

    // The registered resources, most recently registered first.
    static const EmbeddedResource* First();
    const EmbeddedResource* Next() const { return FNext; }

private:
    std::string_view FName;
    std::span<const std::byte> FBytes;
    EmbeddedResource* FNext = nullptr;
};

}  // namespace resources
