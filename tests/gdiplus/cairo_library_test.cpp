// The engine looks Cairo's functions up by name when a pen first needs Cairo
// (cairo_library.cpp), so that a program starts without it. Linked with Cairo as any program
// using it is, each function of that table must be the very one the dynamic linker binds for
// the name: the soname looked up is the library the build links, and the table names no
// function the library lacks.

#include "cairo/cairo_library.h"

#include <gtest/gtest.h>

namespace {

TEST(CairoLibrary, LooksUpTheFunctionsTheDynamicLinkerBinds)
{
    const gdiplus_engine::CairoLibrary* loaded = gdiplus_engine::LoadedCairo();
    ASSERT_NE(loaded, nullptr) << "Cairo could not be loaded, or lacks one of the functions the engine calls";
#define EXPECT_BOUND_AS_LINKED(name)                                                                                   \
    EXPECT_EQ(reinterpret_cast<void*>(loaded->name), reinterpret_cast<void*>(&::name)) << #name;
    GDIPLUS_ENGINE_CAIRO_FUNCTIONS(EXPECT_BOUND_AS_LINKED)
#undef EXPECT_BOUND_AS_LINKED
}

}  // namespace
