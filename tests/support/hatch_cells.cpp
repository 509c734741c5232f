/*
 * Parses the text fixture of hatch cells into a vector and keeps it for the rest of the run. A
 * cell is a heading line, the style number and a name, followed by its rows of marks. One line
 * reader serves headings and rows alike, so blank lines and comments may stand anywhere and errors
 * can name the line last read.
 */
#include "hatch_cells.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace {

constexpr const char* kFixture = "tests/fixtures/hatch/hatch-cells.txt";

[[noreturn]] void Malformed(int line, const std::string& what)
{
    throw std::runtime_error(std::string(kFixture) + ":" + std::to_string(line) + ": " + what);
}

std::vector<HatchCell> ReadCells()
{
    std::ifstream file(kFixture);
    if (!file)
        throw std::runtime_error(std::string(kFixture) + ": cannot be read (tests run from the source tree)");
    std::vector<HatchCell> cells;
    std::string text;
    int line = 0;
    // Leaves the next meaningful line in text and counts the skipped ones too. A row such as
    // "#..#...." is kept, since its '#' has no space after it.
    auto next = [&] {
        while (std::getline(file, text)) {
            ++line;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            // Comments start with "# "; no row of marks holds a space.
            if (!text.empty() && text.rfind("# ", 0) != 0)
                return true;
        }
        return false;
    };
    while (next()) {
        HatchCell cell;
        std::istringstream heading(text);
        // The number must equal the count of cells read so far, so a cell's index is its style:
        // after two cells only style 2 is accepted. A gap, a duplicate or a surplus row stops
        // here.
        if (!(heading >> cell.style >> cell.name) || cell.style != int(cells.size()))
            Malformed(
                line, "expected the heading of style " + std::to_string(cells.size()) + ", found \"" + text + "\"");
        for (std::string& row : cell.rows) {
            if (!next())
                Malformed(line, "the cell of " + cell.name + " ends early");
            if (text.size() != std::size_t(kHatchCellSize) || text.find_first_not_of("#.ld") != std::string::npos)
                Malformed(line, "\"" + text + "\" is not a row of 8 marks");
            row = text;
        }
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

const std::vector<HatchCell>& RecordedHatchCells()
{
    // If ReadCells throws, the static stays uninitialised and the next call reads the file again.
    static const std::vector<HatchCell> cells = ReadCells();
    return cells;
}

}  // namespace test_support
