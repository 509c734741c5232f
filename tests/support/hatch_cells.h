#pragma once

// The hatch cells GDI+ draws on Windows, as the project's fixture records them
// (tests/fixtures/hatch/hatch-cells.txt): one 8 x 8 cell per style, in the styles' order, each
// pixel a mark: '#' foreground, '.' background, 'l' the light blend, 'd' the dark blend.

#include <array>
#include <string>
#include <vector>

namespace test_support {

inline constexpr int kHatchCellSize = 8;

struct HatchCell {
    int style;
    std::string name;
    std::array<std::string, kHatchCellSize> rows;  // row 0 at the top

    // The mark of device pixel (x, y), x and y >= 0: the cell repeats from the device's (0, 0).
    char MarkAt(int x, int y) const { return rows[y % kHatchCellSize][x % kHatchCellSize]; }
};

// Read from the fixture once (tests run from the source tree); throws std::runtime_error naming
// the file and the line when it cannot be read or is malformed.
const std::vector<HatchCell>& RecordedHatchCells();

}  // namespace test_support
