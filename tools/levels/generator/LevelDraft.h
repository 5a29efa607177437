#pragma once

#include "zoomjam/grid/RoadMap.h"

namespace Vorn::Levels {

using namespace Zoomjam;

/// A level file being written: each cell's road letter and object code, kept apart until they are joined as text.
class LevelDraft {
public:
    static constexpr char NO_ROAD = '0';

    explicit LevelDraft(Cell size);

    Cell Size() const { return m_Size; }
    bool Contains(Cell cell) const { return IsInsideBoard(cell, m_Size); }
    /// Not in an outermost row or column, where the screen's edge or the HUD may be close.
    bool IsInner(Cell cell) const { return IsInsideBoard(cell - 1, m_Size - 2); }
    int IndexOf(Cell cell) const { return cell.y * m_Size.x + cell.x; }
    Cells AllCells() const;

    char& Road(Cell cell) { return m_Roads[IndexOf(cell)]; }
    std::string& Object(Cell cell) { return m_Objects[IndexOf(cell)]; }

    /// On the board, off the road and with nothing on it.
    bool IsFreeVerge(Cell cell) const;

    LevelGrid Grid() const;
    std::string Text() const;

    /// The cells of the extras row; none for a file without one.
    std::vector<std::string> extras;

private:
    Cell m_Size;
    std::string m_Roads;
    std::vector<std::string> m_Objects;
};

} // namespace Vorn::Levels
