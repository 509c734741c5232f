#pragma once

// Where lines of text go in a layout rectangle, as a GDI+ string format with default flags
// places them: no wrapping, each line aligned on its own, the block of lines aligned as a whole.

#include "font_library.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace gdiplus_engine {

// The lines of text, broken at line feeds only, into lines (cleared first; its storage is
// reused); a carriage return just before a line feed belongs to the break. Empty text is one
// empty line.
void SplitLines(std::u16string_view text, std::vector<std::u16string_view>& lines);

// Whether alignment is one of the three values (a cast from a number may be anything).
bool IsKnownAlignment(TextAlignment alignment);

// Where a line advanceWidth wide starts. Near and Far keep a padding of 1/6 em from their
// edge, as a default format does; Center centres the advance width (the equal padding at both
// ends cancels out).
double LineStartX(TextLayout const& layout, double advanceWidth, double emSize);

// The top of the first line box of a block blockHeight high.
double BlockTop(TextLayout const& layout, double blockHeight);

}  // namespace gdiplus_engine
