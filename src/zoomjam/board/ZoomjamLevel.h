#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Template.h"
#include "zoomjam/grid/BoardPlan.h"
#include "zoomjam/scenery/TileStock.h"

#include <map>

namespace Engine {
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Vorn {
class RandomPro;
struct ThemeData;
} // namespace Vorn

namespace Vorn::Zoomjam {

class Barrier;
class Car;
class Obstacle;
class Pedestrian;
class RoadTile;
class Train;
class ZoomjamObject;

/// Builds the road board of a level under one root, and serves it to the rules: its objects, its roads and the way
/// from cells to world points. The board lies in the plane z = 0, centred on the origin.
class ZoomjamLevel : public GameBehaviour {
public:
    struct ByColumn {
        bool operator()(Cell a, Cell b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
    };

    Ref<MeshRenderer> m_BoardBackground;
    /// Shown on the beach.
    Ref<Node> m_SeaSprite;
    float m_LevelScale = 1;

    /// Each list is in the reading order of its objects' first cells, and so runs parallel to its list in Plan().
    std::vector<Ref<Car>> listCar;
    std::vector<Ref<Barrier>> listBarrier;
    std::vector<Ref<Pedestrian>> listPedestrian;
    std::vector<Ref<Train>> listTrain;
    std::vector<Ref<Obstacle>> listObstacle;
    /// All of the above and the rescue vehicle.
    std::vector<Ref<ZoomjamObject>> listObject;
    std::vector<Ref<Node>> listHelicopter;
    /// The tile of every road of the plan, extensions included.
    std::map<Cell, Ref<RoadTile>, ByColumn> dictRoadTile;

    /// Builds with the group's mechanics; `levelIndex` seeds the colours. A grid that makes no board throws LevelError
    /// before anything is built.
    void SpawnLevel(const LevelGrid& grid, std::string_view levelName, int levelIndex, const Action& onComplete);
    /// Stops and forgets the board. Its root is the group's to destroy.
    void OnClearLevel();

    /// The level as it was read.
    const BoardPlan& Plan() const { return m_Plan; }
    /// Owns whatever must end with the level. Throws when there is no board.
    Node& LevelObject() const { return *m_LevelObject; }

    bool IsRoad(Cell gridPos) const { return m_Plan.roads.IsRoad(gridPos); }
    bool IsRoad(Cell gridPos, std::string_view roadType) const { return m_Plan.roads.IsRoad(gridPos, roadType); }
    bool IsRoadNeighborTile(Cell gridPos) const { return m_Plan.roads.IsRoadNeighborTile(gridPos); }

    /// The centre of a cell under the level's root.
    Vec3 CalculatePosition(Cell gridPos) const;
    Vec3 GetWorldPosFromGridPos(Cell gridPos) const;
    std::vector<Vec3> GetWorldPositions(const Cells& cells) const;

    static Camera& MainCamera();
    /// Where a camera must stand, at its present depth, to have the target straight ahead.
    static Vec3 GetPositionLookAt(const Camera& camera, Vec3 target);
    static bool IsVisible(Vec3 worldPos);
    /// The box around a cell of the ground as the main camera shows it, in screen pixels.
    Rect ScreenRectOfCell(Cell gridPos) const;
    bool IsGridPosVisible(Cell gridPos) const { return IsVisible(GetWorldPosFromGridPos(gridPos)); }

    Node& SpawnHelicopter();

    /// Makes a few more of the tiles that the first board would otherwise stop to make, and then loads what its
    /// vehicles and its scenery are made of, for a caller to call while the home stands. False once all is made, or
    /// once a board has been built.
    bool MakeReadyAhead();

private:
    // The roads, the view and the scenery: see zoomjam/scenery.
    void CreateRoadStructure(Node& roads, Node& emptyTiles);
    /// Where the tiles of the boards gone by wait: a node beside the boards.
    Node& SpareTiles();
    void CreateRoadTile(const RoadCell& cell, Node& parent);
    void CreateExtendedTile(const RoadCell& cell, Node& parent);
    void CreateEmptyTile(Cell gridPos, Node& parent);
    RoadTile& CreateTile(TileStock& stock, const Template<RoadTile>& tileTemplate, Node& parent, std::string_view kind,
                         const RoadCell& cell) const;
    void ConfigureRoadTileBordersAndLines();
    void ConfigureEmptyTileBorders();
    void ConfigureEmptyTileBorderCorners();
    void SetEmptyTileBorder(RoadTile& tile, Cell direction) const;
    /// For a road tile that brings its own kerbs.
    void SetTileBorder(RoadTile& tile, Cell direction) const;
    void SetTileLine(RoadTile& tile, Cell direction) const;
    void AdjustCameraToLevel();
    /// Makes all that is in play fill the game view, and where the helpers cannot keep off the ways out, the board down
    /// to the lowest of them.
    void FitLensToLevel();
    /// In the world: the lower edge of the lowest cell of the board on a line of road that leaves it.
    float LowestWayOut() const;
    /// Fits the lens again when the window has been resized.
    void LateUpdate() override;
    void CreateLevelEnvironment();
    void CalculateExcludeEnvironmentTile();
    bool IsFreeForScenery(Cell gridPos) const;
    Cells GetSceneryCells() const;
    void CreateAdvertyBillboard();
    static ThemeData& DetermineCurrentTheme();
    void CreateLevelTheme();
    /// Decorates a fifth of the free cells, drawn one by one; a cell where no decoration can stand gives way to the
    /// next one drawn. Takes the cells that it decorates out of `cells`.
    void CalculateDecorationPositions(ThemeData& theme, RandomPro& random, Node& parent, Cells& cells) const;
    /// Moves a decoration a little, if it must, so that it hides no road from the fitted camera and stays clear of the
    /// bands of the HUD. False when no such move is small enough.
    bool SettleDecoration(Node& decoration) const;
    bool IsClearForScenery(std::span<const Vec3> points) const;

    /// Makes the object, if any, that this cell is the first to speak of.
    void CreateObjectType(Cell codedCell, Node& parent, int levelIndex);
    template <class T>
    T& CreateZoomjamObject(const ObjectPlan& plan, Node& parent);
    void CreateVehicle(const VehiclePlan& plan, Node& parent, int colorSeed);
    void CreateObstacle(const ObjectPlan& plan, Node& parent);
    void CreateBarrier(const BarrierPlan& plan, Node& parent);
    void CreatePedestrian(const PedestrianPlan& plan, Node& parent);
    void CreateTrain(const TrainPlan& plan, Node& parent);
    void CreateRescue(const RescuePlan& plan, Node& parent);
    void CreateRescueFinishPoint(const RescuePlan& plan, Node& parent);
    void FinalizeLevelSetup();

    BoardPlan m_Plan;
    Ref<Node> m_LevelObject;
    std::vector<Ref<RoadTile>> m_ListRoadTile;
    std::vector<Ref<RoadTile>> m_ListExtendTile;
    std::vector<Ref<RoadTile>> m_ListEmptyTile;
    /// Those of the road tiles and of the verge tiles.
    std::array<Ref<Node>, 2> m_RoadParents;
    /// The tiles of the board before, switched off under a node of this one's, for the next.
    TileStock m_RoadTileStock, m_EmptyTileStock;
    Ref<Node> m_SpareTiles;
    bool m_HasBuilt = false;
    bool m_IsReadyAhead = false;
    Cells m_ExcludeEnvironmentTiles;
    Vec2 m_FittedScreenSize{0};
};

} // namespace Vorn::Zoomjam
