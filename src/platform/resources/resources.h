#pragma once

// Named resources compiled into the executable: the form layouts, the application manifest,
// the icon images. CMake's embed_resources() (cmake/EmbedResources.cmake) puts them there.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The system's headers on Windows name a function of theirs FindResource through a macro; this
// module's function keeps its own name wherever both are seen.
#ifdef FindResource
#undef FindResource
#endif

namespace resources {

// The bytes embedded under `name` (compared exactly, case included), or nothing when the
// executable holds no resource of that name. The bytes live as long as the program.
std::optional<std::span<const std::byte>> FindResource(std::string_view name);

// The same bytes seen as text, for resources that hold text (layouts, the manifest).
inline std::optional<std::string_view> FindResourceText(std::string_view name)
{
    std::optional<std::span<const std::byte>> bytes = FindResource(name);
    if (!bytes)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace resources
