#pragma once

// What the engine keeps between GdiplusStartup and the last GdiplusShutdown: what a system
// keeps between paints (the font library with its faces and answers, the Cairo context of the
// last buffer a wide pen drew into, working storage for flattening and filling), so that a
// paint after the first allocates nothing that grows with the number of paints.

#include "cairo/cairo_target.h"
#include "gdiplus_flat.h"
#include "geometry/flattened_path.h"
#include "geometry/path_data.h"
#include "raster/scan_converter.h"
#include "text/font_library.h"

#include <cstdint>
#include <vector>

namespace gdiplus_engine {

struct EngineState {
    std::vector<ULONG_PTR> tokens;  // the starts not yet shut down
    std::uint64_t session = 0;  // tells objects of an earlier session from this one's

    FontLibrary fonts;  // keeps every family it found and every face it opened
    CairoTarget target;

    // Working storage, cleared for each use.
    FlatPath flat;
    ScanConverter scanConverter;
    std::vector<Span> spans;
    std::vector<std::uint32_t> scaledHatch;
    PathData line;
    std::vector<OutlinePoint> glyphPoints;
    std::vector<std::uint8_t> glyphTypes;
};

// The running engine, or null before the first start and after the last shutdown.
EngineState* RunningEngine();

// Start and shutdown, counted: the state is built by the first start and released by the
// shutdown of the last token. Startup returns the status for GdiplusStartup.
Status StartEngine(ULONG_PTR* token);
void StopEngine(ULONG_PTR token);

}  // namespace gdiplus_engine
