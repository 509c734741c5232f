#pragma once

// Whether this process takes only the portable twins of the drawing layer's processor-specific
// paths: where the environment variable SHEARVIEW_ENGINE_PORTABLE is 1, so that the portable code
// can be run, tested and measured on any machine. Asked of the environment once. The device
// contexts' own path (a large fill written past the caches, gdi.cpp) and the engine's
// (gdiplus/engine/raster/processor_paths.h) both go by it.
bool PortablePathsOnly();
