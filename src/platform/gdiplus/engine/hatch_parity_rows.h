#pragma once

// An even-odd fill painted with an opaque hatch at scale 1 straight from its rows' flip bits,
// sixteen pixels to a masked store: no runs are made, and no branch depends on where a run
// begins or ends, so a figure of many short runs (a word's strokes) costs about what a plain
// one does. The masked stores are AVX-512's, so this is open only where the processor has them;
// elsewhere the fill is made into runs and painted by PaintSpans, which gives the same pixels.

#include "hatch_paint.h"
#include "scan_converter.h"

#include <gdi.h>

#include <cstdint>

namespace gdiplus_engine {

class HatchParityRows final : public ParityRows {
public:
    // Whether tile can be painted this way on this processor.
    static bool CanPaint(const HatchTileView& tile);

    // doubledRows as HatchColors has them; buffer is painted where rows are inside.
    HatchParityRows(const GdiPixelBuffer& buffer, const std::uint32_t* doubledRows)
        : buffer_(buffer),
          doubledRows_(doubledRows)
    {
    }

    void Row(std::int32_t y, const std::uint64_t* flips, std::int32_t fromWord, std::int32_t toWord) override;

private:
    GdiPixelBuffer buffer_;
    const std::uint32_t* doubledRows_;
};

}  // namespace gdiplus_engine
