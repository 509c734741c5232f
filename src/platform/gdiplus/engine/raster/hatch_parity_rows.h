#pragma once

// An even-odd fill painted with an opaque hatch straight from its rows' flip bits,
// sixteen pixels to a masked store: no runs are made, and no branch depends on where a run
// begins or ends, so a figure of many short runs (a word's strokes) costs about what a plain
// one does. The masked stores are AVX-512's, so this is open only where the processor has them
// and the portable paths are not asked for (processor_paths.h); elsewhere the fill is made into
// runs and painted by PaintSpans, which gives the same pixels.

#include "hatch_paint.h"
#include "scan_converter.h"

#include <gdi.h>

#include <cstdint>

namespace gdiplus_engine {

class HatchParityRows final : public ParityRows {
public:
    // Whether tile can be painted this way in this process: opaque, and sixteen pixels from
    // any multiple of sixteen on one row of sixteen colours (the tile 8 pixels square, at scale
    // 1, or 16, at scale 2).
    static bool CanPaint(const HatchTileView& tile);

    // A tile that CanPaint; buffer is painted where rows are inside.
    HatchParityRows(const GdiPixelBuffer& buffer, const HatchTileView& tile);

    void Row(std::int32_t y, const std::uint64_t* flips, std::int32_t fromWord, std::int32_t toWord) override;

private:
    GdiPixelBuffer buffer_;
    const std::uint32_t* rowsOfSixteen_;  // the tile's rows, sixteen colours each
    std::int32_t tileSize_;
};

}  // namespace gdiplus_engine
