#pragma once

#include "core/GameBehaviour.h"
#include "engine/scene/Template.h"
#include "modes/unpuzzle/LotSize.h"
#include "modes/unpuzzle/grid/GridRules.h"

#include <map>

namespace Vorn::Unpuzzle {

class Car;
class Rotator;
class UnpuzzleObject;

/// Builds an Escape board from a level file, below its own node, and holds the board's state while it is played.
class UnpuzzleLevel : public GameBehaviour {
public:
    using ObjectMap = std::map<GridPos, Ref<UnpuzzleObject>, ReadingOrder>;

    static constexpr char BARRIER_ROTATE_ID[] = "BarrierRotate";

    Template<UnpuzzleObject> m_EmptyRoad;
    Template<UnpuzzleObject> m_TemplateCar;
    Template<UnpuzzleObject> m_TemplateParkingBlock;
    Template<UnpuzzleObject> m_TemplateRotator;
    Template<> m_TemplateHelicopter;
    std::array<Ref<Node>, LOT_SIZES.size()> m_Background;
    std::array<Template<>, LOT_SIZES.size()> m_TemplateOutlineEmptyRoad;
    std::array<Ref<Node>, 2> m_Decors;
    std::array<Ref<Node>, 2> m_FullBarriers;
    /// The arms of the exit's two barriers.
    std::array<Ref<Node>, 2> barriers;

    Ref<Node> levelObject;
    Ref<Node> roadsParent;
    Ref<Node> carsParent;
    /// What stands on each cell. A cell that a car has left holds its road tile; one built bare holds nothing.
    ObjectMap dictObjects;
    /// Every cell's road tile.
    ObjectMap dictEmptyRoads;
    // In the reading order of the file.
    std::vector<Ref<Car>> listCars;
    std::vector<Ref<Rotator>> listRotators;
    std::vector<Ref<Node>> helicopterList;
    int numberOfMoves = 0;

    /// The file's number names the board's root and seeds the colours of its cars.
    void SpawnLevel(int levelIndex, const LevelUnpuzzle& levelUnpuzzle, const Action& onComplete);
    /// The root is left for the group to destroy.
    void OnClearLevel();
    Node& SpawnHelicopter();

    /// Null outside the grid and on a bare cell.
    UnpuzzleObject* GetObjectAt(GridPos cell) const;
    /// Whether a car could stop there.
    bool IsVacant(GridPos cell) const;
    Vec3 GetCellPosition(GridPos cell) const;
    /// Enter moves the object there in the map, without freeing the cell that it came from.
    void Enter(UnpuzzleObject& object, GridPos cell);
    void Vacate(GridPos cell) { dictObjects[cell] = dictEmptyRoads.at(cell); }

private:
    /// A cell as it is built.
    struct Place {
        GridPos gridPos;
        int index;
        Vec3 position;
    };

    void LateUpdate() override;

    void SetupLevelEnvironment(int levelIndex, const Grid& levelData);
    void ActiveBackground(int index);
    void FitCamera();
    static Node& CreateParentObject(std::string objectName, Node& parent);
    void SpawnGridCell(int x, int y, int reverseY, const Grid& levelData, int seed);
    void SpawnEmptyRoad(const Place& place);
    void SpawnObjectBasedOnCellType(ObjectType cellType, const Place& place, int seed);
    UnpuzzleObject& SpawnUnpuzzleObject(const Template<UnpuzzleObject>& objectTemplate, ObjectType cellType,
                                        const Place& place, std::string_view objName);
    static UnpuzzleObject& SpawnAt(const Template<UnpuzzleObject>& objectTemplate, Node& parent, ObjectType cellType,
                                   const Place& place, std::string_view prefix);
    void HideCertainCars(const Grid& levelData);
    void ConnectRotatorsToCars(const Grid& levelData);
    void FinalizeLevelSetup(const Action& onComplete);

    float m_LevelScale = 1;
    int m_SizeIndex = 0;
    Vec2 m_FittedScreenSize{0};
};

} // namespace Vorn::Unpuzzle
