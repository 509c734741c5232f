// The named resources on Windows: the executable's own RCDATA resources (the form layouts),
// found with FindResource and read with LoadResource. The system keeps them mapped for the
// program's life. Its resource names are compared without regard to case.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After the system headers, which define FindResource as a macro of their own.
#include "resources.h"

#include <string>

namespace resources {

std::optional<std::span<const std::byte>> FindResource(std::string_view name)
{
    std::string key(name);
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceA(program, key.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
    if (!found)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(program, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    return std::span(static_cast<const std::byte*>(bytes), std::size_t(SizeofResource(program, found)));
}

}  // namespace resources
