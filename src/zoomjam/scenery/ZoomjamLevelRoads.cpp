/*
 * Lays the tiles of a board from its plan and then switches on the lines and borders between them.
 * CreateRoadStructure drives it all: CreateTile takes each tile from one of two stocks and places
 * it, and the Configure methods then go over the finished lists. Road and extension tiles are also
 * entered in dictRoadTile by cell, while empty tiles are only listed.
 */
#include "core/config/GameConfig.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/scenery/RoadTile.h"

namespace Vorn::Zoomjam {

void ZoomjamLevel::CreateRoadStructure(Node& roads, Node& emptyTiles) {
    // CreateLevelEnvironment later paints and merges what stands under these two parents.
    m_RoadParents = {roads, emptyTiles};
    for (const RoadCell& cell : m_Plan.roads.Tiles()) {
        if (cell.isExtension)
            CreateExtendedTile(cell, roads);
        else
            CreateRoadTile(cell, roads);
    }
    for (Cell cell : m_Plan.roads.GetEmptyTiles())
        CreateEmptyTile(cell, emptyTiles);
    // Both stocks may be emptied only now: any earlier, and tiles that this board could still take
    // would be destroyed and made anew.
    m_RoadTileStock.LetGo();
    m_EmptyTileStock.LetGo();
    ConfigureRoadTileBordersAndLines();
    ConfigureEmptyTileBorders();
    // The corners follow the borders, since a corner is rounded where two borders meet.
    ConfigureEmptyTileBorderCorners();
}

void ZoomjamLevel::CreateRoadTile(const RoadCell& cell, Node& parent) {
    RoadTile& tile = CreateTile(m_RoadTileStock, GetZoomjamLevelConfig().templateRoadTile, parent, "RoadTile", cell);
    tile.SetActiveCrossWalk();
    m_ListRoadTile.push_back(tile);
    dictRoadTile[cell.gridPos] = tile;
}

// An extension gets no crosswalk and a list of its own, so AdjustCameraToLevel does not count it
// among the road tiles.
void ZoomjamLevel::CreateExtendedTile(const RoadCell& cell, Node& parent) {
    RoadTile& tile = CreateTile(m_RoadTileStock, GetZoomjamLevelConfig().templateRoadTile, parent, "ExtendTile", cell);
    m_ListExtendTile.push_back(tile);
    dictRoadTile[cell.gridPos] = tile;
}

void ZoomjamLevel::CreateEmptyTile(Cell gridPos, Node& parent) {
    m_ListEmptyTile.push_back(CreateTile(m_EmptyTileStock, GetZoomjamLevelConfig().templateEmptyTile, parent,
                                         "EmptyTile", {gridPos, "E", "E"}));
}

// A tile from the stock may have served another cell, so everything that depends on the cell is
// written here. The name holds the kind and the cell, as in RoadTile_3_2.
RoadTile& ZoomjamLevel::CreateTile(TileStock& stock, const Template<RoadTile>& tileTemplate, Node& parent,
                                   std::string_view kind, const RoadCell& cell) const {
    RoadTile& tile = stock.Take(tileTemplate, parent);
    tile.cellData = cell.cellData;
    tile.roadType = cell.roadType;
    tile.gridPos = cell.gridPos;
    tile.GetNode().SetName(fmt::format("{}_{}_{}", kind, cell.gridPos.x, cell.gridPos.y));
    tile.GetNode().SetLocalPosition(CalculatePosition(cell.gridPos));
    return tile;
}

void ZoomjamLevel::ConfigureRoadTileBordersAndLines() {
    for (const auto* tiles : {&m_ListRoadTile, &m_ListExtendTile})
        for (RoadTile* tile : *tiles)
            for (Cell direction : LIST_DIRECTION)
                SetTileLine(*tile, direction);
}

void ZoomjamLevel::ConfigureEmptyTileBorders() {
    for (RoadTile* tile : m_ListEmptyTile)
        for (Cell direction : LIST_DIRECTION)
            SetEmptyTileBorder(*tile, direction);
}

void ZoomjamLevel::ConfigureEmptyTileBorderCorners() {
    for (RoadTile* tile : m_ListEmptyTile)
        tile->UpdateBorderCorners();
}

void ZoomjamLevel::SetEmptyTileBorder(RoadTile& tile, Cell direction) const {
    SetActive(tile.GetBorder(direction), IsRoad(tile.gridPos + direction));
}

void ZoomjamLevel::SetTileBorder(RoadTile& tile, Cell direction) const {
    SetActive(tile.GetBorder(direction), !IsRoad(tile.gridPos + direction));
}

// Only ever switches a line on, so it relies on tiles coming from the stock as their template made
// them.
void ZoomjamLevel::SetTileLine(RoadTile& tile, Cell direction) const {
    const bool isAlongRoad = std::ranges::count(GetListDirection(tile.roadType), direction) > 0;
    if (isAlongRoad || !IsRoad(tile.gridPos + direction))
        return;
    SetActive(tile.GetLine(direction), true);
    // This has to follow the switching on, which would otherwise bring back a line that the
    // crosswalk check hides.
    tile.CheckDoubleCrosswalk(tile.GetLine(direction), tile.gridPos + direction);
}

} // namespace Vorn::Zoomjam
