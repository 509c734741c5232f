/*
 * Splits text into lines at line feeds and works out where one line starts and where the block of
 * lines begins. Both positions come from Align, which may return a place before start when the
 * extent is larger than the room.
 */
#include "text_layout.h"

namespace gdiplus_engine {

namespace {

constexpr double kEmPadding = 1.0 / 6.0;

// Where an extent of size goes between start and start + available.
double Align(TextAlignment alignment, double start, double available, double size)
{
    switch (alignment) {
    case TextAlignment::Near:
        return start;
    case TextAlignment::Center:
        return start + (available - size) / 2.0;
    case TextAlignment::Far:
        return start + available - size;
    }
    // Reached only by a value outside the enum, which is then placed as Near.
    return start;
}

}  // namespace

void SplitLines(std::u16string_view text, std::vector<std::u16string_view>& lines)
{
    lines.clear();
    for (;;) {
        std::size_t const lineFeed = text.find(u'\n');
        std::u16string_view line = text.substr(0, lineFeed);
        if (lineFeed != std::u16string_view::npos && line.ends_with(u'\r'))
            line.remove_suffix(1);
        // The views point into the caller's text and last no longer than it. "a\r\nb\n" gives "a",
        // "b" and an empty last line.
        lines.push_back(line);
        if (lineFeed == std::u16string_view::npos)
            return;
        text.remove_prefix(lineFeed + 1);
    }
}

bool IsKnownAlignment(TextAlignment alignment)
{
    return alignment == TextAlignment::Near || alignment == TextAlignment::Center || alignment == TextAlignment::Far;
}

double LineStartX(TextLayout const& layout, double advanceWidth, double emSize)
{
    double const padding = kEmPadding * emSize;
    // With emSize 12 and width 100, an advance of 40 starts at x + 2 for Near, x + 30 for Center
    // and x + 58 for Far.
    return Align(layout.horizontal, layout.x + padding, layout.width - 2.0 * padding, advanceWidth);
}

double BlockTop(TextLayout const& layout, double blockHeight)
{
    return Align(layout.vertical, layout.y, layout.height, blockHeight);
}

}  // namespace gdiplus_engine
