/*
 * Creates the game objects of a board from the plans in m_Plan. ZoomjamLevel::SpawnLevel calls
 * CreateObjectType for the coded cells in turn, and the plan found for a cell decides which
 * creator runs. CreateZoomjamObject does the work common to all kinds, after which the creator
 * applies the settings of its kind and files the object where the rules look for it. Movement
 * starts later, in FinalizeLevelSetup.
 */
#include "core/config/GameConfig.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/objects/RescueFinishPoint.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarSkin.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

/// Keeps the goal's marking just above the road.
constexpr Vec3 FINISH_POINT_LIFT{0, 0, -0.1f};

// Searches the list from the front and returns null when no plan begins at the cell. The pointer
// leads into the plan's own vector, so it holds only as long as that vector is unchanged.
template <class Plan>
const Plan* CodedAt(const std::vector<Plan>& plans, Cell cell) {
    const auto found = std::ranges::find(plans, cell, &Plan::codedCell);
    return found == plans.end() ? nullptr : &*found;
}

} // namespace

void ZoomjamLevel::CreateObjectType(Cell codedCell, Node& parent, int levelIndex) {
    // The seed adds the number of vehicles made so far: in level 12 the third vehicle gets 12 + 2
    // = 14, so neighbours in the list have different seeds and a replay repeats them. A cell that
    // matches no plan falls through all the branches and makes nothing.
    if (const auto* vehicle = CodedAt(m_Plan.vehicles, codedCell))
        CreateVehicle(*vehicle, parent, levelIndex + static_cast<int>(listCar.size()));
    else if (const auto* obstacle = CodedAt(m_Plan.obstacles, codedCell))
        CreateObstacle(*obstacle, parent);
    else if (const auto* barrier = CodedAt(m_Plan.barriers, codedCell))
        CreateBarrier(*barrier, parent);
    else if (const auto* pedestrian = CodedAt(m_Plan.pedestrians, codedCell))
        CreatePedestrian(*pedestrian, parent);
    else if (const auto* train = CodedAt(m_Plan.trains, codedCell))
        CreateTrain(*train, parent);
    else if (m_Plan.rescue && m_Plan.rescue->codedCell == codedCell)
        CreateRescue(*m_Plan.rescue, parent);
}

template <class T>
T& ZoomjamLevel::CreateZoomjamObject(const ObjectPlan& plan, Node& parent) {
    // Created switched off, so that its data, position and direction are in place and
    // CacheVariables has run before the object becomes active.
    ZoomjamObject& object = GetZoomjamLevelConfig().GetObjectTemplate(plan.objectType).InstantiateInactive(parent);
    object.cellData = plan.cellData;
    object.objectType = plan.objectType;
    object.objDirection = plan.objDirection;
    object.gridPos = plan.gridPos;
    object.endGridPos = plan.endGridPos;

    Node& node = object.GetNode();
    // A car coded at cell (3, 5) is named "C_3_5".
    node.SetName(fmt::format("{}_{}_{}", plan.objectType, plan.codedCell.x, plan.codedCell.y));
    node.SetLocalPosition(CalculatePosition(plan.codedCell));
    if (!plan.objDirection.empty())
        object.SetObjectDirection(plan.objDirection);
    object.CacheVariables();
    node.SetActive(true);
    // Membership in listObject is what lets OnClearLevel stop the object's tweens.
    listObject.push_back(object);
    // Throws std::bad_cast if the template for this code holds a different class from the one the
    // creator expects.
    return dynamic_cast<T&>(object);
}

void ZoomjamLevel::CreateVehicle(const VehiclePlan& plan, Node& parent, int colorSeed) {
    Car& car = CreateZoomjamObject<Car>(plan, parent);
    car.SetGridOverlap(GetObjectSize(plan.objectType));
    // FinalizeLevelSetup reads the path from carInfo, so the plan has to be handed over before
    // then.
    car.carInfo->Init(plan);
    car.carSkin->RandomCarColor(colorSeed);
    listCar.push_back(car);
}

void ZoomjamLevel::CreateObstacle(const ObjectPlan& plan, Node& parent) {
    Obstacle& obstacle = CreateZoomjamObject<Obstacle>(plan, parent);
    obstacle.SetGridOverlap(GetObjectSize(plan.objectType));
    listObstacle.push_back(obstacle);
}

void ZoomjamLevel::CreateBarrier(const BarrierPlan& plan, Node& parent) {
    Barrier& barrier = CreateZoomjamObject<Barrier>(plan, parent);
    barrier.SetBarrierDataInfo(plan);
    listBarrier.push_back(barrier);
}

void ZoomjamLevel::CreatePedestrian(const PedestrianPlan& plan, Node& parent) {
    Pedestrian& pedestrian = CreateZoomjamObject<Pedestrian>(plan, parent);
    pedestrian.ConfigureData(plan);
    listPedestrian.push_back(pedestrian);
}

void ZoomjamLevel::CreateTrain(const TrainPlan& plan, Node& parent) {
    Train& train = CreateZoomjamObject<Train>(plan, parent);
    train.ConfigureData(plan, parent);
    listTrain.push_back(train);
}

void ZoomjamLevel::CreateRescue(const RescuePlan& plan, Node& parent) {
    RescueCar& rescueCar = CreateZoomjamObject<RescueCar>(plan, parent);
    // CreateZoomjamObject put the vehicle on its coded cell; a rescue vehicle stands on the plan's
    // gridPos instead.
    rescueCar.GetNode().SetLocalPosition(CalculatePosition(plan.gridPos));
    ZoomjamData& data = GetZoomjamData();
    // There is no list of rescue vehicles: a board has at most one, and FinalizeLevelSetup finds
    // it through ZoomjamData.
    data.rescueCar = rescueCar;
    // Any code other than "RA" counts as a fire truck.
    data.rescueType = plan.objectType == "RA" ? RescueType::Ambulance : RescueType::FireTruck;
    CreateRescueFinishPoint(plan, parent);
}

void ZoomjamLevel::CreateRescueFinishPoint(const RescuePlan& plan, Node& parent) {
    RescueFinishPoint& finishPoint = GetZoomjamLevelConfig().templateFinishPoint.Instantiate(parent);
    // The goal lies at the end cell, lifted along z: on a board of 6 by 8, cell (5, 7) gives (2.5,
    // 3.5, -0.1). It is not entered in listObject, and ZoomjamData keeps the reference to it.
    finishPoint.SetFinishPointData(plan, parent, CalculatePosition(plan.endGridPos) + FINISH_POINT_LIFT);
    GetZoomjamData().rescueFinishPoint = finishPoint;
}

} // namespace Vorn::Zoomjam
