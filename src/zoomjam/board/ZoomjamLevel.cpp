/*
 * Builds a board from a grid of cell codes, converts its cells to world and screen positions, and
 * takes it down again. SpawnLevel first turns the grid into m_Plan, on which positions, roads and
 * objects all depend, then creates the root, the roads, the objects, the camera fit and the
 * scenery, and sets things moving last. OnClearLevel saves the tiles in stocks for the next board
 * and empties the lists, while the group destroys the root. MakeReadyAhead fills the same stocks
 * before the first board.
 */
#include "zoomjam/board/ZoomjamLevel.h"

#include "core/config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/scenery/RoadTile.h"
#include "zoomjam/scenery/ThemeConfig.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"

namespace Vorn::Zoomjam {
namespace {

/// Lifts the board off its background.
constexpr Vec3 LEVEL_OFFSET{0, 0, -0.01f};
/// About what a board of the first levels is made of.
constexpr int ROAD_TILES_AHEAD = 150, EMPTY_TILES_AHEAD = 250;
/// Few enough to take no more than a fraction of a frame.
constexpr int TILES_AHEAD_A_CALL = 40;

} // namespace

void ZoomjamLevel::SpawnLevel(const LevelGrid& grid, std::string_view levelName, int levelIndex,
                              const Action& onComplete) {
    // Comes before any node is made, so a grid that throws leaves no half-built board behind.
    m_Plan = PlanReadableBoard(grid, {ZoomjamElements(), GetGame().barrierVersion});
    if (m_Plan.rules.elements != ZoomjamElements()) {
        Log::Warning("{}: its barriers do not read as barrier version {}, and are left out", levelName,
                     m_Plan.rules.barrierVersion);
        // The plan may have dropped mechanics that the file does not support. Writing the reduced
        // set back keeps later checks, such as the one for BarrierV2 in FinalizeLevelSetup, in
        // step with what was really built.
        ZoomjamElements() = m_Plan.rules.elements;
    }
    // Sets the car template, so it must precede the creation of objects.
    GetZoomjamLevelConfig().OnSpawnLevel();
    m_HasBuilt = true;

    // ZoomjamGroup::ClearCurrentLevel finds the root by this "Level_" prefix; change both
    // together.
    Node& root = GetNode().AddChild("Level_" + std::string(levelName));
    root.SetPosition(LEVEL_OFFSET);
    root.SetLocalScale(m_LevelScale);
    m_LevelObject = root;

    Node& roads = root.AddChild("Roads");
    CreateRoadStructure(roads, root.AddChild("EmptyTiles"));
    Node& objects = root.AddChild("Objects");
    for (const CellCode& code : GetCellCodes(grid))
        CreateObjectType(code.gridPos, objects, levelIndex);
    // The scenery is placed against the fitted camera, so the fit has to come before
    // CreateLevelEnvironment.
    AdjustCameraToLevel();
    CreateLevelEnvironment();
    FinalizeLevelSetup();
    Invoke(onComplete);
}

// Starts the objects in a pass of its own, when all of them exist and the root has its final
// offset and scale. Car paths are turned into world points here, so moving the root afterwards
// would leave them behind.
void ZoomjamLevel::FinalizeLevelSetup() {
    for (Car* car : listCar)
        car->Init(GetMovePath(GetWorldPositions(car->carInfo->path)));
    for (Pedestrian* pedestrian : listPedestrian)
        pedestrian->OnStartMovement();
    if (ZoomjamElements().Contains(ZoomjamElement::BarrierV2))
        for (Barrier* barrier : listBarrier)
            barrier->OnStartToggle();
    // Null on a board without a rescue vehicle.
    if (RescueCar* rescueCar = GetZoomjamData().rescueCar)
        rescueCar->Init();
    for (Train* train : listTrain)
        train->Init();
}

void ZoomjamLevel::OnClearLevel() {
    // The root lasts until the end of the frame, and nothing of it may act on the next level before then.
    for (ZoomjamObject* object : listObject)
        object->KillAllTween();
    // There is no root before the first board, nor after a second clearing in a row.
    if (m_LevelObject)
        Tweens::KillOwnedBy(*m_LevelObject);
    // Has to happen while the lists still hold the tiles and the old root still exists. Road tiles
    // and extensions go to one stock, and empty entries are skipped.
    for (const auto& [tiles, stock] :
         {std::pair(&m_ListRoadTile, &m_RoadTileStock), std::pair(&m_ListExtendTile, &m_RoadTileStock),
          std::pair(&m_ListEmptyTile, &m_EmptyTileStock)})
        for (RoadTile* tile : *tiles)
            if (tile)
                stock->Keep(*tile, SpareTiles());
    m_LevelObject = nullptr;
    m_Plan = {};
    dictRoadTile.clear();
    m_ListRoadTile.clear();
    m_ListExtendTile.clear();
    m_ListEmptyTile.clear();
    m_ExcludeEnvironmentTiles.clear();
    listCar.clear();
    listBarrier.clear();
    listPedestrian.clear();
    listTrain.clear();
    listObstacle.clear();
    listObject.clear();
    listHelicopter.clear();
}

Vec3 ZoomjamLevel::CalculatePosition(Cell gridPos) const {
    // The half steps to the middle of the cell, and half the board size centres the whole. On a
    // board of 6 by 8, cell (0, 0) lies at (-2.5, -3.5) and cell (5, 7) at (2.5, 3.5).
    return {Vec2(gridPos) + 0.5f - Vec2(m_Plan.roads.BoardSize()) / 2.0f, 0};
}

Vec3 ZoomjamLevel::GetWorldPosFromGridPos(Cell gridPos) const {
    // Adds the root's offset and scale, so it needs a standing board.
    return m_LevelObject->ToWorld(CalculatePosition(gridPos));
}

Rect ZoomjamLevel::ScreenRectOfCell(Cell gridPos) const {
    const Vec3 center = CalculatePosition(gridPos);
    // Starting from reversed infinities lets the first corner set both bounds. All four corners
    // are projected because a tilted camera can make any of them the outermost.
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
        const Vec2 seen(MainCamera().WorldToScreenPoint(m_LevelObject->ToWorld(center + Vec3(corner, 0))));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return Rect::FromCorners(low, high);
}

std::vector<Vec3> ZoomjamLevel::GetWorldPositions(const Cells& cells) const {
    std::vector<Vec3> positions;
    for (Cell cell : cells)
        positions.push_back(GetWorldPosFromGridPos(cell));
    return positions;
}

Camera& ZoomjamLevel::MainCamera() {
    return *GetZoomjam().mainCamera;
}

bool ZoomjamLevel::IsVisible(Vec3 worldPos) {
    const Vec3 point = MainCamera().WorldToViewportPoint(worldPos);
    // Viewport coordinates run from 0 to 1 across the view, and a point exactly on the edge counts
    // as visible.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool ZoomjamLevel::MakeReadyAhead() {
    if (m_HasBuilt || m_IsReadyAhead)
        return false;
    ZoomjamLevelConfig& config = GetZoomjamLevelConfig();
    // Roads go first, and empty tiles get an allowance of 0 meanwhile, so that one call does not
    // spend both allowances. At 40 a call, 150 road tiles from nothing take four calls.
    const bool isMakingRoads =
        m_RoadTileStock.MakeAhead(config.templateRoadTile, SpareTiles(), TILES_AHEAD_A_CALL, ROAD_TILES_AHEAD);
    if (m_EmptyTileStock.MakeAhead(config.templateEmptyTile, SpareTiles(), isMakingRoads ? 0 : TILES_AHEAD_A_CALL,
                                   EMPTY_TILES_AHEAD))
        return true;
    // Building a thing loads its models, and one that is never switched on does nothing else. The pages of its
    // pictures are loaded while the home stands.
    config.OnSpawnLevel();
    const auto makeAhead = [](Node& made) {
        for (const SpriteRenderer* picture : made.GetAllInChildren<SpriteRenderer>(true))
            Global<Atlas>().LoadAhead(picture->sprite.Page());
        made.Destroy();
    };
    // Relies on config.OnSpawnLevel() above, without which templateCar might not be the player's
    // current car.
    for (const ZoomjamLevelConfig::ObjectTemplate* vehicle : {&config.templateCar, &config.templateTruck})
        makeAhead(vehicle->InstantiateInactive(GetNode()).GetNode());
    for (const DecorationData& decoration : DetermineCurrentTheme().decorations)
        makeAhead(decoration.decoration.InstantiateInactive(GetNode()));
    m_IsReadyAhead = true;
    return false;
}

Node& ZoomjamLevel::SpareTiles() {
    // Made on first use and kept from then on. It is a sibling of the level roots, so destroying a
    // board does not take the spare tiles with it.
    if (!m_SpareTiles)
        m_SpareTiles = GetNode().AddChild("SpareTiles", false);
    return *m_SpareTiles;
}

Node& ZoomjamLevel::SpawnHelicopter() {
    // Placed under the level's root so that it goes when the board does; a board must be standing.
    Node& helicopter = GetZoomjamLevelConfig().templateHelicopter.Instantiate(*m_LevelObject, Vec3(0));
    listHelicopter.push_back(helicopter);
    return helicopter;
}

} // namespace Vorn::Zoomjam
