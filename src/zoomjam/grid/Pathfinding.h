#pragma once

#include "zoomjam/grid/RoadMap.h"

namespace Vorn::Zoomjam {

/// The A* search by which a rescue vehicle finds its goal. The map must outlive it.
class Pathfinding {
public:
    explicit Pathfinding(const RoadMap& map) : roadTileMap(map) {}

    /// The shortest route from the step after `start` up to `end`. It leaves no cell of `carPositions`, so only its
    /// last cell may be occupied. Empty when there is none or both are the same cell; nothing when either is no road.
    std::optional<Cells> FindPath(Cell start, Cell end, const Cells& carPositions) const;

    /// The inner cells of a route at which its direction changes.
    static Cells FindTurnPoints(const Cells& path);

    static Cell GetDirection(Cell from, Cell to) { return to - from; }

    const RoadMap& roadTileMap;

private:
    Cells GetNeighbors(Cell gridPos) const;
};

} // namespace Vorn::Zoomjam
