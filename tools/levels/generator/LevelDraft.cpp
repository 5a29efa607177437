/*
 * Lists a draft's cells and joins its separate road letters and object codes into the rows of a
 * level file.
 */
#include "levels/generator/LevelDraft.h"

#include <fmt/format.h>

namespace Vorn::Levels {

LevelDraft::LevelDraft(Cell size) : m_Size(size), m_Roads(size.x * size.y, NO_ROAD), m_Objects(size.x * size.y) {}

// Row by row from the bottom, the same order as IndexOf; Grid needs x to rise within a row.
Cells LevelDraft::AllCells() const {
    Cells cells;
    for (int y = 0; y < m_Size.y; ++y)
        for (int x = 0; x < m_Size.x; ++x)
            cells.emplace_back(x, y);
    return cells;
}

bool LevelDraft::IsFreeVerge(Cell cell) const {
    return Contains(cell) && m_Roads[IndexOf(cell)] == NO_ROAD && m_Objects[IndexOf(cell)].empty();
}

LevelGrid LevelDraft::Grid() const {
    LevelGrid grid(m_Size.y);
    for (Cell cell : AllCells()) {
        const char road = m_Roads[IndexOf(cell)];
        // An object on a road gets the letter added, so "CW" on 'V' becomes "CW-V"; off the road
        // it stands alone.
        std::string code = m_Objects[IndexOf(cell)];
        if (code.empty())
            code = road;
        else if (road != NO_ROAD)
            code += {'-', road};
        // Row 0 is the bottom of the board but the last row of the text.
        grid[m_Size.y - 1 - cell.y].push_back(std::move(code));
    }
    return grid;
}

std::string LevelDraft::Text() const {
    std::string text;
    for (const std::vector<std::string>& row : Grid())
        text += fmt::format("{}\n", fmt::join(row, ","));
    return text + fmt::format("{}\n{}", GRID_END, fmt::join(extras, ","));
}

} // namespace Vorn::Levels
