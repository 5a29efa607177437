#include "core/config/GameConfig.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/scenery/RoadTile.h"

namespace Vorn::Zoomjam {

void ZoomjamLevel::CreateRoadTiles(Node& roads, Node& emptyTiles) {
    const ZoomjamLevelConfig& config = GetZoomjamLevelConfig();
    for (const RoadCell& cell : m_Plan.roads.Tiles()) {
        RoadTile& tile = CreateTile(config.templateRoadTile, roads, cell.isExtension ? "ExtendTile" : "RoadTile", cell);
        tile.SetActiveCrossWalk();
        for (Cell direction : LIST_DIRECTION)
            SetTileLine(tile, direction);
        tile.SetActive(true);
    }
    for (Cell cell : m_Plan.roads.GetEmptyTiles()) {
        RoadTile& tile = CreateTile(config.templateEmptyTile, emptyTiles, "EmptyTile", {cell, "E", "E"});
        for (Cell direction : LIST_DIRECTION)
            SetEmptyTileBorder(tile, direction);
        tile.UpdateBorderCorners();
        tile.SetActive(true);
    }
    m_RoadParents = {roads, emptyTiles};
}

RoadTile& ZoomjamLevel::CreateTile(const Template<RoadTile>& tileTemplate, Node& parent, std::string_view kind,
                                   const RoadCell& cell) const {
    RoadTile& tile = tileTemplate.InstantiateInactive(parent);
    tile.cellData = cell.cellData;
    tile.roadType = cell.roadType;
    tile.gridPos = cell.gridPos;
    tile.GetNode().SetName(fmt::format("{}_{}_{}", kind, cell.gridPos.x, cell.gridPos.y));
    tile.GetNode().SetLocalPosition(CalculatePosition(cell.gridPos));
    return tile;
}

void ZoomjamLevel::SetEmptyTileBorder(RoadTile& tile, Cell direction) const {
    SetActive(tile.GetBorder(direction), IsRoad(tile.gridPos + direction));
}

void ZoomjamLevel::SetTileBorder(RoadTile& tile, Cell direction) const {
    SetActive(tile.GetBorder(direction), !IsRoad(tile.gridPos + direction));
}

void ZoomjamLevel::SetTileLine(RoadTile& tile, Cell direction) const {
    const bool isAlongRoad = std::ranges::count(GetListDirection(tile.roadType), direction) > 0;
    if (isAlongRoad || !IsRoad(tile.gridPos + direction))
        return;
    SetActive(tile.GetLine(direction), true);
    tile.CheckDoubleCrosswalk(tile.GetLine(direction), tile.gridPos + direction);
}

} // namespace Vorn::Zoomjam
