/*
 * Parses the hatch fixture into one cell per style, once, and keeps the list for later calls. A
 * cell is a heading, with the style number and a name, followed by its rows of marks; one helper
 * that skips blank and comment lines feeds both.
 */
#include "hatch_cells.h"
#include "fixture_lines.h"

#include <sstream>

namespace test_support {

namespace {

constexpr const char* kFixture = "tests/fixtures/hatch/hatch-cells.txt";

std::vector<HatchCell> ReadCells()
{
    FixtureLines file(kFixture);
    std::vector<HatchCell> cells;
    std::string text;
    auto next = [&] {
        while (file.Next(text)) {
            // Comments start with "# "; no row of marks holds a space.
            if (!text.empty() && text.rfind("# ", 0) != 0)
                return true;
        }
        return false;
    };
    while (next()) {
        HatchCell cell;
        std::istringstream heading(text);
        // Styles must run from 0 without gaps or repeats, so that a cell's index in the list is
        // its style.
        if (!(heading >> cell.style >> cell.name) || cell.style != int(cells.size()))
            file.Malformed(
                "expected the heading of style " + std::to_string(cells.size()) + ", found \"" + text + "\"");
        for (std::string& row : cell.rows) {
            if (!next())
                file.Malformed("the cell of " + cell.name + " ends early");
            // The exact width matters because MarkAt indexes a row by x modulo 8 without a check.
            if (text.size() != std::size_t(kHatchCellSize) || text.find_first_not_of("#.ld") != std::string::npos)
                file.Malformed("\"" + text + "\" is not a row of 8 marks");
            row = text;
        }
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

const std::vector<HatchCell>& RecordedHatchCells()
{
    static const std::vector<HatchCell> cells = ReadCells();
    return cells;
}

}  // namespace test_support
