/*
 * Turns the text of a level file into a grid of cell codes and, separately, into the extras on its
 * last line. Both readings parse the text through ParseLevel, which refuses oversized input before
 * any work is done. The grid then goes through GetBoardSize, which checks its sides, and
 * GetCellCodes, which gives each cell its place.
 */
#include "zoomjam/grid/LevelReader.h"

#include "zoomjam/grid/CsvText.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

constexpr std::pair<std::string_view, ZoomjamElement> EXTRA_ELEMENTS[] = {
    {"BR", ZoomjamElement::Barrier},
    {"BRV2", ZoomjamElement::BarrierV2},
    {"P", ZoomjamElement::Pedestrian},
    {"O", ZoomjamElement::Obstacle},
};

VornModules::GoogleSheetToCSV::Table ParseLevel(std::string_view levelCsv) {
    if (levelCsv.size() > MAX_LEVEL_BYTES)
        throw LevelError("The level file is longer than " + std::to_string(MAX_LEVEL_BYTES) + " bytes");
    return VornModules::GoogleSheetToCSV::ParseCSV(levelCsv, false);
}

char ToUpper(char c) {
    // Changes only the letters a to z, whatever the locale.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

LevelGrid GetDataLevelFromCsv(std::string_view levelCsv) {
    LevelGrid grid = ParseLevel(levelCsv);
    // Taking front() is fine because the parser gives each row at least one cell. The rows have to
    // be cut before their cells: this way every row that stays keeps its first cell.
    grid.erase(std::ranges::find_if(grid, [](const auto& row) { return row.front() == GRID_END; }), grid.end());
    for (std::vector<std::string>& row : grid) {
        row.erase(std::find(row.begin(), row.end(), GRID_END), row.end());
        for (std::string& cell : row)
            std::ranges::transform(cell, cell.begin(), ToUpper);
    }
    return grid;
}

Cell GetBoardSize(const LevelGrid& grid) {
    if (grid.empty())
        throw LevelError("The level has no rows");
    // Fits the grid as well as a row, since both only need a size.
    const auto isTooLong = [](const auto& line) { return line.size() > MAX_BOARD_SIDE; };
    if (isTooLong(grid) || std::ranges::any_of(grid, isTooLong))
        throw LevelError("The board is larger than " + std::to_string(MAX_BOARD_SIDE) + " cells a side");
    return {static_cast<int>(grid.front().size()), static_cast<int>(grid.size())};
}

std::vector<CellCode> GetCellCodes(const LevelGrid& grid) {
    std::vector<CellCode> codes;
    // Counts down because the file starts with the top row while y grows upwards: of three rows,
    // the first gets y = 2 and the last y = 0.
    int y = GetBoardSize(grid).y;
    for (const std::vector<std::string>& row : grid) {
        --y;
        for (size_t x = 0; x < row.size(); ++x)
            codes.emplace_back(row[x], Cell{static_cast<int>(x), y});
    }
    return codes;
}

LevelExtras ReadLevelExtras(std::string_view levelCsv) {
    // This row is neither cut at GRID_END nor put in upper case, so codes match only as
    // EXTRA_ELEMENTS spells them.
    const std::vector<std::string> row = ParseLevel(levelCsv).back();
    LevelExtras extras;
    // One empty cell rules out the whole line, and so does the empty last line of a text that ends
    // in a break.
    if (std::ranges::any_of(row, &std::string::empty))
        return extras;
    for (const std::string& cell : row) {
        // Zero, negative numbers and other text set no time; of several positive numbers the last
        // one counts. "90,P" gives 90 seconds with Timer and Pedestrian.
        if (const int seconds = ParseWholeNumber(cell).value_or(0); seconds > 0) {
            extras.timeCountdown = seconds;
            extras.elements.Add(ZoomjamElement::Timer);
        }
        for (const auto& [code, element] : EXTRA_ELEMENTS)
            if (cell == code)
                extras.elements.Add(element);
    }
    return extras;
}

} // namespace Vorn::Zoomjam
