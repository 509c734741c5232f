#include "cairo_library.h"

#include <dlfcn.h>

namespace gdiplus_engine {

namespace {

constexpr const char* kCairoSoname = "libcairo.so.2";

bool Load(CairoLibrary& library)
{
    // Kept for the life of the process, as a library linked at start would be.
    void* handle = dlopen(kCairoSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    bool complete = true;
#define GDIPLUS_ENGINE_CAIRO_LOOKUP(name)                                                                              \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                          \
    complete = complete && library.name != nullptr;
    GDIPLUS_ENGINE_CAIRO_FUNCTIONS(GDIPLUS_ENGINE_CAIRO_LOOKUP)
#undef GDIPLUS_ENGINE_CAIRO_LOOKUP
    return complete;
}

}  // namespace

const CairoLibrary* LoadedCairo()
{
    static CairoLibrary library;
    static const bool loaded = Load(library);
    return loaded ? &library : nullptr;
}

}  // namespace gdiplus_engine
