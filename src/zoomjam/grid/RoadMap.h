#pragma once

#include "zoomjam/grid/LevelReader.h"

#include <span>

namespace Vorn::Zoomjam {

/// The steps along a road of type "H", "V" or "X". Throws LevelError for any other type.
std::span<const Cell> GetListDirection(std::string_view roadType);

bool IsInsideBoard(Cell gridPos, Cell boardSize);

struct RoadCell {
    Cell gridPos{};
    /// The level's cell, or "EXTEND" beyond the board.
    std::string cellData;
    /// "H", "V" or "X", after junctions have become crossings.
    std::string roadType;
    bool isExtension = false;
};

/// The way out of the view along a road that leaves the board: the straight line of road cells that runs into its
/// extension, from where that line begins on the board to the extension's far end.
struct RoadExit {
    Cell from{};
    /// Outwards, one cell.
    Cell step{};
    int length = 0;

    bool operator==(const RoadExit&) const = default;
};

/// The road network of a level: the roads of its grid, carried on for EXTEND_LENGTH cells or more wherever they leave
/// the board, with every junction made a crossing.
class RoadMap {
public:
    static constexpr int EXTEND_LENGTH = 10;

    RoadMap() = default;
    /// Throws LevelError for a bad road type and for roads that overlap.
    explicit RoadMap(const LevelGrid& grid);

    Cell BoardSize() const { return m_BoardSize; }

    /// The grid's roads in reading order, then the extensions in the order they were laid.
    const std::vector<RoadCell>& Tiles() const { return m_Tiles; }

    /// One for each side on which a road of the grid leaves the board, in the order of Tiles().
    const std::vector<RoadExit>& Exits() const { return m_Exits; }

    /// Null where there is no road.
    const RoadCell* Find(Cell gridPos) const;
    bool IsRoad(Cell gridPos) const { return Find(gridPos) != nullptr; }
    /// A road of that type, or a crossing.
    bool IsRoad(Cell gridPos, std::string_view roadType) const;
    bool IsCrossing(Cell gridPos) const { return IsRoad(gridPos, "X"); }
    bool IsRoadNeighborTile(Cell gridPos) const;

    /// The box around all extensions with a margin of one cell, both ends included. Without extensions the minimum
    /// lies above the maximum.
    Cell ExtendMin() const { return m_ExtendBounds.min; }
    Cell ExtendMax() const { return m_ExtendBounds.max; }

    /// The cells of that box that lie beside a road, column by column.
    Cells GetEmptyTiles() const;

private:
    void Add(RoadCell tile);
    void ExtendRoadTile(const RoadCell& tile);
    void MeasureExtensions();
    void UpdateRoadTileTypeIfNeeded(RoadCell& tile) const;
    bool ShouldConvertToCrossroad(const RoadCell& tile) const;
    bool HasEnoughNeighboringRoads(Cell gridPos, Cell step, std::string_view roadType) const;

    Cell m_BoardSize{0, 0};
    struct {
        Cell min{0, 0};
        Cell max{-1, -1};
    } m_ExtendBounds;
    std::vector<RoadCell> m_Tiles;
    std::vector<RoadExit> m_Exits;
    /// For each cell that a road can reach: its index in m_Tiles, or -1.
    std::vector<int> m_TileAt;
};

} // namespace Vorn::Zoomjam
