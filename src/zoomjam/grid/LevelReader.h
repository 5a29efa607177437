#pragma once

#include "zoomjam/grid/CellCode.h"
#include "zoomjam/grid/ZoomjamElementSet.h"

namespace Vorn::Zoomjam {

/// Rows of upper-case cell codes, the top row of the board first.
using LevelGrid = std::vector<std::vector<std::string>>;

/// Far more than any playable level needs; they keep a damaged file from costing time or memory.
constexpr size_t MAX_LEVEL_BYTES = 64 * 1024;
constexpr size_t MAX_BOARD_SIDE = 48;

/// The cell that ends a row, or as a row's first cell the grid.
constexpr std::string_view GRID_END = "---";

/// Cuts the grid out of a level file. Throws LevelError when the text is over MAX_LEVEL_BYTES.
LevelGrid GetDataLevelFromCsv(std::string_view levelCsv);

/// The first row's length and the number of rows. Throws LevelError for a grid that is empty or over MAX_BOARD_SIDE.
Cell GetBoardSize(const LevelGrid& grid);

/// Every cell with its place on the board, in reading order.
std::vector<CellCode> GetCellCodes(const LevelGrid& grid);

/// What the last line of a challenge file adds to its level.
struct LevelExtras {
    /// Seconds; 0 when the line sets none.
    int timeCountdown = 0;
    ZoomjamElementSet elements;
};

LevelExtras ReadLevelExtras(std::string_view levelCsv);

} // namespace Vorn::Zoomjam
