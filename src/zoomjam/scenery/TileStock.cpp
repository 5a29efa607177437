/*
 * Lends tiles to a board and takes them back, the last one kept being the first one lent. A
 * template is instantiated only when no tile waits.
 */
#include "zoomjam/scenery/TileStock.h"

#include "zoomjam/scenery/RoadTile.h"

namespace Vorn::Zoomjam {

RoadTile& TileStock::Take(const Template<RoadTile>& source, Node& parent) {
    // References that have become empty are dropped first, so that the one used below is valid.
    while (!m_Waiting.empty() && !m_Waiting.back())
        m_Waiting.pop_back();
    if (m_Waiting.empty())
        return source.Instantiate(parent);
    RoadTile& tile = *m_Waiting.back();
    m_Waiting.pop_back();
    tile.GetNode().SetParent(parent, false);
    tile.GetNode().SetActive(true);
    return tile;
}

void TileStock::Keep(RoadTile& tile, Node& shelf) {
    tile.GetNode().SetActive(false);
    tile.ResetPieces();
    tile.GetNode().SetParent(shelf, false);
    m_Waiting.push_back(tile);
}

// With 95 waiting, a count of 10 and a most of 100, five are made and the result is false.
bool TileStock::MakeAhead(const Template<RoadTile>& source, Node& shelf, int count, int most) {
    // It wakes in the running scene, so that the board has only to switch it on.
    for (; count > 0 && std::ssize(m_Waiting) < most; --count)
        Keep(source.Instantiate(Node::Root()), shelf);
    return std::ssize(m_Waiting) < most;
}

void TileStock::LetGo() {
    for (RoadTile* tile : m_Waiting)
        if (tile)
            tile->GetNode().Destroy();
    m_Waiting.clear();
}

} // namespace Vorn::Zoomjam
