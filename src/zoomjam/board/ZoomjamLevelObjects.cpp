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

#include <fmt/format.h>
#include <map>

namespace Vorn::Zoomjam {
namespace {

/// Keeps the goal's marking just above the road.
constexpr Vec3 FINISH_POINT_LIFT{0, 0, -0.1f};

} // namespace

void ZoomjamLevel::CreateObjects(Node& parent, int levelIndex) {
    // The plan keeps each kind apart; the objects are made in the reading order of their cells.
    std::map<std::pair<int, int>, Action> creations;
    const auto at = [&](const ObjectPlan& plan) -> Action& { return creations[{-plan.codedCell.y, plan.codedCell.x}]; };
    for (const VehiclePlan& plan : m_Plan.vehicles)
        at(plan) = [&] { CreateVehicle(plan, parent, levelIndex + static_cast<int>(listCar.size())); };
    for (const ObjectPlan& plan : m_Plan.obstacles)
        at(plan) = [&] { CreateObstacle(plan, parent); };
    for (const BarrierPlan& plan : m_Plan.barriers)
        at(plan) = [&] { CreateBarrier(plan, parent); };
    for (const PedestrianPlan& plan : m_Plan.pedestrians)
        at(plan) = [&] { CreatePedestrian(plan, parent); };
    for (const TrainPlan& plan : m_Plan.trains)
        at(plan) = [&] { CreateTrain(plan, parent); };
    if (m_Plan.rescue)
        at(*m_Plan.rescue) = [&] { CreateRescue(*m_Plan.rescue, parent); };
    for (const auto& [place, create] : creations)
        create();
}

template <class T>
T& ZoomjamLevel::CreateZoomjamObject(const ObjectPlan& plan, Node& parent) {
    ZoomjamObject& object = GetZoomjamLevelConfig().GetObjectTemplate(plan.objectType).InstantiateInactive(parent);
    object.cellData = plan.cellData;
    object.objectType = plan.objectType;
    object.objDirection = plan.objDirection;
    object.gridPos = plan.gridPos;
    object.endGridPos = plan.endGridPos;

    Node& node = object.GetNode();
    node.SetName(fmt::format("{}_{}_{}", plan.objectType, plan.codedCell.x, plan.codedCell.y));
    node.SetLocalPosition(CalculatePosition(plan.codedCell));
    if (!plan.objDirection.empty())
        object.SetObjectDirection(plan.objDirection);
    object.CacheVariables();
    node.SetActive(true);
    listObject.push_back(object);
    return dynamic_cast<T&>(object);
}

void ZoomjamLevel::CreateVehicle(const VehiclePlan& plan, Node& parent, int colorSeed) {
    Car& car = CreateZoomjamObject<Car>(plan, parent);
    car.SetGridOverlap(GetObjectSize(plan.objectType));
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
    rescueCar.GetNode().SetLocalPosition(CalculatePosition(plan.gridPos));
    ZoomjamData& data = GetZoomjamData();
    data.rescueCar = rescueCar;
    data.rescueType = plan.objectType == "RA" ? RescueType::Ambulance : RescueType::FireTruck;
    CreateRescueFinishPoint(plan, parent);
}

void ZoomjamLevel::CreateRescueFinishPoint(const RescuePlan& plan, Node& parent) {
    RescueFinishPoint& finishPoint = GetZoomjamLevelConfig().templateFinishPoint.Instantiate(parent);
    finishPoint.SetFinishPointData(plan, parent, CalculatePosition(plan.endGridPos) + FINISH_POINT_LIFT);
    GetZoomjamData().rescueFinishPoint = finishPoint;
}

} // namespace Vorn::Zoomjam
