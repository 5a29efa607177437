/*
 * Builds the board in a fixed order: the surroundings, then one pass over the grid that lays a
 * road tile on each cell and sets its object on top, then the steps that need all the objects
 * present, which hide cars, link rotators and initialise both. During play two maps keyed by cell
 * tell what stands where. The lists and maps are only added to while building, so OnClearLevel has
 * to come before the next SpawnLevel.
 */
#include "modes/unpuzzle/UnpuzzleLevel.h"

#include "core/config/GameConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/scenery/LensFit.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vorn::Unpuzzle {
namespace {

void PlacePair(const std::array<Ref<Node>, 2>& pair, const UnpuzzleObjectPosition& positions, float scale) {
    pair[0]->SetLocalPosition(positions.firstObjectPosition);
    pair[1]->SetLocalPosition(positions.secondObjectPosition);
    for (Node* node : pair)
        node->SetLocalScale(scale);
}

} // namespace

void UnpuzzleLevel::SpawnLevel(int levelIndex, const LevelUnpuzzle& levelUnpuzzle, const Action& onComplete) {
    const Grid& grid = levelUnpuzzle.Grids.at(0);
    numberOfMoves = grid.MovesLimit;
    SetupLevelEnvironment(levelIndex, grid);
    roadsParent = CreateParentObject("Roads", *levelObject);
    carsParent = CreateParentObject("Cars", *levelObject);
    for (int y = 0; y < grid.Height; ++y)
        for (int x = 0; x < grid.Width; ++x)
            SpawnGridCell(x, y, grid.Height - 1 - y, grid, levelIndex);
    HideCertainCars(grid);
    ConnectRotatorsToCars(grid);
    FinalizeLevelSetup(onComplete);
}

void UnpuzzleLevel::SetupLevelEnvironment(int levelIndex, const Grid& levelData) {
    levelObject = CreateParentObject(fmt::format("Level_{}", levelIndex), GetNode());
    // LOT_SIZES must stay sorted by side for this search. A 4 by 6 grid has a longer side of 6,
    // which gives the entry for 7: index 2 and scale 0.65.
    const auto size =
        std::ranges::lower_bound(LOT_SIZES, std::max(levelData.Width, levelData.Height), {}, &LotSize::side);
    if (size != LOT_SIZES.end()) {
        m_SizeIndex = static_cast<int>(size - LOT_SIZES.begin());
        m_LevelScale = size->scale;
        ActiveBackground(m_SizeIndex);
    }
    levelObject->SetLocalPosition({0, 0, -0.01f});
    levelObject->SetLocalScale(m_LevelScale);
    // The arms are not rebuilt with the board, and would keep the angle at which the last one left
    // them.
    for (Node* arm : barriers)
        arm->SetLocalEulerAngles(Vec3(0));
    FitCamera();
}

void UnpuzzleLevel::ActiveBackground(int index) {
    for (Node* background : m_Background)
        SetActiveObjectIfMatch(background, m_Background[index]);
    // Decorations and barriers hang outside the level's root, so they need the scale themselves;
    // the outline road below is a child of the root and inherits it.
    PlacePair(m_Decors, GetUnpuzzleConfig().decorPositions[index], m_LevelScale);
    PlacePair(m_FullBarriers, GetUnpuzzleConfig().barrierPositions[index], m_LevelScale);
    m_TemplateOutlineEmptyRoad[index].Instantiate(*levelObject);
}

void UnpuzzleLevel::FitCamera() {
    // In cells beyond the middle of the road round the car park: its outer edge, and the barriers of the exit.
    constexpr float ROADSIDE = 0.6f, EXIT = 2;
    // For side 5 at scale 0.8 the road lies 3.2 cells out, so reach is 3.8 * 0.8 = 3.04 and the
    // exit's point is at 5.2 * 0.8 = 4.16.
    const float road = LOT_SIZES[m_SizeIndex].RoadDistance();
    const float reach = (road + ROADSIDE) * m_LevelScale;
    const Vec3 corners[] = {{-reach, -reach, 0}, {reach, -reach, 0}, {0, (road + EXIT) * m_LevelScale, 0}};

    ScreenInGame& screen = *UI().GetScreenInGame();
    screen.GetGameViewSize();
    const Rect view = screen.gameView->ScreenRect();
    m_FittedScreenSize = Screen::Size();
    Zoomjam::FitLens(*GetUnpuzzle().mainCamera, corners,
                     Rect::FromCorners(view.Min() / Screen::Size(), view.Max() / Screen::Size()));
}

void UnpuzzleLevel::LateUpdate() {
    if (levelObject && m_FittedScreenSize != Screen::Size())
        FitCamera();
}

Node& UnpuzzleLevel::CreateParentObject(std::string objectName, Node& parent) {
    return parent.AddChild(std::move(objectName));
}

// The file's first row lies at the top. In a grid 4 wide and 3 high, cell (1, 0) has index 1,
// reverseY 2 and position (-0.5, 1), measured from the centre of the board.
void UnpuzzleLevel::SpawnGridCell(int x, int y, int reverseY, const Grid& levelData, int seed) {
    const Place place{{x, y},
                      x + y * levelData.Width,
                      {x + 0.5f - levelData.Width * 0.5f, reverseY + 0.5f - levelData.Height * 0.5f, 0}};
    SpawnEmptyRoad(place);
    SpawnObjectBasedOnCellType(static_cast<ObjectType>(levelData.Cells[place.index]), place, seed);
}

void UnpuzzleLevel::SpawnEmptyRoad(const Place& place) {
    dictEmptyRoads[place.gridPos] = SpawnAt(m_EmptyRoad, *roadsParent, ObjectType::Empty, place, "Empty_Road");
}

// A type that matches no branch spawns nothing more, which leaves the cell out of dictObjects with
// just its road tile.
void UnpuzzleLevel::SpawnObjectBasedOnCellType(ObjectType cellType, const Place& place, int seed) {
    if (IsCar(cellType)) {
        auto& car = dynamic_cast<Car&>(SpawnUnpuzzleObject(m_TemplateCar, cellType, place, "C"));
        // Taken before the car joins the list: in file 12 the first three cars get 12, 13 and 14.
        car.carSkin->RandomCarColor(seed + static_cast<int>(listCars.size()));
        car.carInfo->SetCarDirection(cellType);
        listCars.push_back(car);
    } else if (cellType == ObjectType::Rotator) {
        listRotators.push_back(dynamic_cast<Rotator&>(SpawnUnpuzzleObject(m_TemplateRotator, cellType, place, "R")));
    } else if (cellType == ObjectType::ParkingBlock) {
        SpawnUnpuzzleObject(m_TemplateParkingBlock, cellType, place, "P");
    } else if (cellType == ObjectType::Empty) {
        SpawnUnpuzzleObject(m_EmptyRoad, cellType, place, "E");
    }
}

UnpuzzleObject& UnpuzzleLevel::SpawnUnpuzzleObject(const Template<UnpuzzleObject>& objectTemplate, ObjectType cellType,
                                                   const Place& place, std::string_view objName) {
    UnpuzzleObject& object = SpawnAt(objectTemplate, *carsParent, cellType, place, objName);
    object.CacheVariables();
    dictObjects[place.gridPos] = object;
    return object;
}

UnpuzzleObject& UnpuzzleLevel::SpawnAt(const Template<UnpuzzleObject>& objectTemplate, Node& parent,
                                       ObjectType cellType, const Place& place, std::string_view prefix) {
    UnpuzzleObject& object = objectTemplate.Instantiate(parent);
    object.objectType = cellType;
    object.gridPos = place.gridPos;
    object.index = place.index;
    object.GetNode().SetLocalPosition(place.position);
    object.GetNode().SetName(fmt::format("{}_{}_{}", prefix, place.gridPos.x, place.gridPos.y));
    return object;
}

// Numbers is either empty or holds an entry for each cell, as it is read by the car's cell index;
// 0 means not hidden.
void UnpuzzleLevel::HideCertainCars(const Grid& levelData) {
    for (Car* car : listCars) {
        if (!levelData.Numbers.empty() && levelData.Numbers[car->index] != 0) {
            car->isHidden = true;
            car->carInfo->SetCarHidden(levelData.Numbers[car->index]);
        }
    }
}

void UnpuzzleLevel::ConnectRotatorsToCars(const Grid& levelData) {
    const auto find = [](const auto& objects, int index) {
        const auto found = std::ranges::find_if(objects, [&](const auto& object) { return object->index == index; });
        return found == objects.end() ? nullptr : found->Get();
    };
    for (const Connection& connection : levelData.Connections) {
        Rotator* rotator = find(listRotators, connection.Index);
        for (int link : connection.Connects) {
            // A car away from the rotator stays unlinked: a turn would throw it off the board.
            const bool isNear = IsConnectPointNearConnection(link, connection.Index, levelData.Width, levelData.Height);
            if (Car* car = find(listCars, link); car && rotator && isNear) {
                rotator->listCarsConnect.push_back(car);
                car->connectRotator = rotator;
            }
        }
    }
    // Init waits until the links of all connections are in place, and runs for a rotator without
    // any too.
    for (Rotator* rotator : listRotators)
        rotator->Init();
}

void UnpuzzleLevel::FinalizeLevelSetup(const Action& onComplete) {
    for (Car* car : listCars)
        car->Init();
    Invoke(onComplete);
}

// Tweens go first, because their callbacks refer to cars that are about to be destroyed. The
// barrier's tween is stopped by its id, as its arms outlive the board and would go on turning.
void UnpuzzleLevel::OnClearLevel() {
    for (const Car* car : listCars)
        car->KillTweens();
    for (const Rotator* rotator : listRotators)
        rotator->KillTweens();
    Tweens::Kill(BARRIER_ROTATE_ID);
    dictEmptyRoads.clear();
    dictObjects.clear();
    listCars.clear();
    listRotators.clear();
    helicopterList.clear();
}

Node& UnpuzzleLevel::SpawnHelicopter() {
    return *helicopterList.emplace_back(m_TemplateHelicopter.Instantiate(*levelObject, Vec3(0)));
}

UnpuzzleObject* UnpuzzleLevel::GetObjectAt(GridPos cell) const {
    const auto found = dictObjects.find(cell);
    return found == dictObjects.end() ? nullptr : found->second.Get();
}

bool UnpuzzleLevel::IsVacant(GridPos cell) const {
    const UnpuzzleObject* object = GetObjectAt(cell);
    // A cell given back by Vacate holds a tile of type Empty and is free; one with no object is
    // free only if it has a road tile, which a cell outside the grid lacks.
    return object ? object->objectType == ObjectType::Empty : dictEmptyRoads.contains(cell);
}

Vec3 UnpuzzleLevel::GetCellPosition(GridPos cell) const {
    // Read from the tile, since the object on the cell may be in motion. Throws outside the grid.
    return dictEmptyRoads.at(cell)->GetNode().Position();
}

void UnpuzzleLevel::Enter(UnpuzzleObject& object, GridPos cell) {
    // When several objects change places, all the old cells must be vacated before any object
    // enters, or a later Vacate would wipe out one already entered.
    object.gridPos = cell;
    dictObjects[cell] = object;
}

} // namespace Vorn::Unpuzzle
