/*
 * Finds shortest routes over the road cells with A*, using straight-step distance as the estimate.
 * Each search keeps its own list of tiles parallel to the map's, so nothing carries over from one
 * search to the next. FindPath closes the best open tile until that is the goal, then follows the
 * links back; FindTurnPoints picks the bends out of a finished route.
 */
#include "zoomjam/grid/Pathfinding.h"

#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

/// What one search knows about a tile.
struct SearchTile {
    int FCost() const { return GCost + HCost; }

    Cell gridPos{};
    int GCost = 0;
    int HCost = 0;
    const SearchTile* CameFromTile = nullptr;
    bool isDiscovered = false;
    bool isClosed = false;
};

/// Takes the most promising tile off the open list; of equals, the one discovered first.
SearchTile& CloseBestTile(std::vector<SearchTile*>& open) {
    // Lower total first, then lower remaining distance: a total of 6 with 2 to go beats 6 with 4
    // to go. Tiles are appended when discovered and erase keeps their order, so the first minimum
    // is the oldest. The list must not be empty.
    const auto best = std::ranges::min_element(
        open, {}, [](const SearchTile* tile) { return std::pair(tile->FCost(), tile->HCost); });
    SearchTile& tile = **best;
    open.erase(best);
    tile.isClosed = true;
    return tile;
}

Cells RetracePath(const SearchTile& startTile, const SearchTile& endTile) {
    Cells path;
    // Stops before the start tile, which is why the start is not in the route and a search from a
    // cell to itself gives an empty one.
    for (const SearchTile* tile = &endTile; tile != &startTile; tile = tile->CameFromTile)
        path.push_back(tile->gridPos);
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::optional<Cells> Pathfinding::FindPath(Cell start, Cell end, const Cells& carPositions) const {
    if (!roadTileMap.IsRoad(start) || !roadTileMap.IsRoad(end))
        return std::nullopt;

    // Sized once and never resized, because the open list and CameFromTile point into it.
    std::vector<SearchTile> tiles(roadTileMap.Tiles().size());
    const auto tileAt = [&](Cell cell) -> SearchTile& {
        // A tile's offset in the map's list is its index here. Find must succeed, so only road
        // cells may be passed in.
        return tiles[roadTileMap.Find(cell) - roadTileMap.Tiles().data()];
    };
    tileAt(start).gridPos = start;
    std::vector<SearchTile*> open{&tileAt(start)};

    while (!open.empty()) {
        const SearchTile& current = CloseBestTile(open);
        // The goal is tested before the occupied cells, so an occupied goal can still be reached.
        // An occupied start, on the other hand, is never left.
        if (current.gridPos == end)
            return RetracePath(tileAt(start), current);
        if (ContainsCell(carPositions, current.gridPos))
            continue;
        for (Cell cell : GetNeighbors(current.gridPos)) {
            SearchTile& neighbour = tileAt(cell);
            const int cost = current.GCost + 1;
            // Steps cost 1 and the estimate never exceeds the real distance, so a closed tile
            // already has its lowest cost.
            if (neighbour.isClosed || (neighbour.isDiscovered && cost >= neighbour.GCost))
                continue;
            // A tile found again at a lower cost is already on the list and is only updated in
            // place. The flag has to be read before the assignment below sets it.
            if (!neighbour.isDiscovered)
                open.push_back(&neighbour);
            neighbour = {cell, cost, GetDistance(cell, end), &current, true, false};
        }
    }
    return Cells{};
}

Cells Pathfinding::FindTurnPoints(const Cells& path) {
    Cells corners;
    // Writing `i + 1 < size` keeps an empty path from wrapping below zero. (0, 0), (1, 0), (1, 1)
    // yields (1, 0); as FindPath leaves out the start, a bend on the route's first cell does not
    // show.
    for (size_t i = 1; i + 1 < path.size(); ++i)
        if (GetDirection(path[i - 1], path[i]) != GetDirection(path[i], path[i + 1]))
            corners.push_back(path[i]);
    return corners;
}

Cells Pathfinding::GetNeighbors(Cell gridPos) const {
    Cells neighbours;
    for (Cell step : LIST_DIRECTION)
        if (roadTileMap.IsRoad(gridPos + step))
            neighbours.push_back(gridPos + step);
    return neighbours;
}

} // namespace Vorn::Zoomjam
