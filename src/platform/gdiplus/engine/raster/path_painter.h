#pragma once

// Filling and outlining a path on a graphics object's buffer: the path is mapped through the
// world transform and flattened in device space, then filled by the scan converter and painted
// with the brush's hatch, or outlined by the one-pixel pen (or by Cairo's stroker for wider
// pens).

#include "flat/engine_state.h"
#include "flat/handles.h"

namespace gdiplus_engine {

Status FillPathOnDevice(
    EngineState& engine, const GpGraphics& graphics, const GpBrush& brush, const PathData& path, FillMode fillMode);

Status DrawPathOnDevice(EngineState& engine, const GpGraphics& graphics, const GpPen& pen, const PathData& path);

}  // namespace gdiplus_engine
