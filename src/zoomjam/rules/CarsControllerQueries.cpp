/*
 * Answers questions about the board from the level's current lists, without caching or changing
 * anything. Counts go through CountCars, and hints through FirstEligible, which takes the first
 * fitting car in list order. The path tests all rest on IsPathClear and differ in which objects
 * they ignore. GetHintCar chooses the hint rule by the elements the level has.
 */
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

template <class Test>
int CountCars(Test test) {
    return static_cast<int>(std::ranges::count_if(CarsController::ListCar(), test));
}

// The test runs only on cars that stand still, are still in and can be seen. Returns null when
// none passes.
template <class Test>
Car* FirstEligible(Test test) {
    for (Car* car : CarsController::ListCar())
        if (CarsController::IsCarEligibleForAction(*car) && test(*car))
            return car;
    return nullptr;
}

} // namespace

const CarsController::Cars& CarsController::ListCar() {
    return GetZoomjamLevel().listCar;
}

const std::vector<Ref<Barrier>>& CarsController::ListBarrier() {
    return GetZoomjamLevel().listBarrier;
}

const std::vector<Ref<ZoomjamObject>>& CarsController::ListObject() {
    return GetZoomjamLevel().listObject;
}

const std::vector<Ref<Pedestrian>>& CarsController::ListPedestrian() {
    return GetZoomjamLevel().listPedestrian;
}

const std::vector<Ref<Train>>& CarsController::ListTrain() {
    return GetZoomjamLevel().listTrain;
}

RescueCar* CarsController::GetRescueCar() {
    return GetZoomjamData().rescueCar;
}

Camera& CarsController::MainCamera() {
    return *GetZoomjam().mainCamera;
}

int CarsController::GetCountCarOut() {
    return CountCars([](const Car* car) { return car->isGetOut; });
}

int CarsController::GetCountCarIn() {
    return CountCars([](const Car* car) { return !car->isGetOut; });
}

// Does not look at isGetOut, so a car already marked as removed still counts while it stands in
// view.
int CarsController::GetNotMovingCarCount() {
    return CountCars([](const Car* car) { return !car->isMoving && IsVisible(car->GetNode()); });
}

bool CarsController::IsAnyHintShowing() {
    return CountCars([](const Car* car) { return car->IsShowingHint(); }) > 0;
}

bool CarsController::IsVisible(const Node& node) {
    return node.IsActiveSelf() && ZoomjamLevel::IsVisible(node.Position());
}

bool CarsController::IsCarEligibleForAction(const Car& car) {
    return !car.isMoving && !car.isGetOut && IsVisible(car.GetNode());
}

// An object blocks the path if it is not the car itself, stands still on the board, is not
// ignored, passes the additional check and overlaps the path. ignoreCondition is called without a
// test and must not be empty, while an empty additionalCheck lets everything through.
bool CarsController::IsPathClear(const Car& car, const Condition& ignoreCondition, const Condition& additionalCheck) {
    return std::ranges::none_of(ListObject(), [&](const ZoomjamObject* object) {
        const bool stands = !object->isMoving && !object->isGetOut && object->GetNode().IsActiveSelf();
        return object != &car && stands && !ignoreCondition(*object) &&
               (!additionalCheck || additionalCheck(*object)) && object->IsOverlapPath(car.carInfo->path);
    });
}

// Even a closed barrier is ignored here; callers that care about it add IsPathMeetBarrier.
bool CarsController::IsFreeMovePath(const Car& car) {
    return IsPathClear(car, [](const ZoomjamObject& object) { return object.IsBarrier() || object.IsPedestrian(); });
}

// Obstacles do not stop a bulldozer, but here, unlike in IsFreeMovePath, barriers do.
bool CarsController::IsBulldozerFreeMovePath(const Car& car) {
    return IsPathClear(car, [](const ZoomjamObject& object) { return object.IsObstacle() || object.IsPedestrian(); });
}

// Ignores everything except barriers, so a path that is not clear must meet one. With
// isCheckBarrierClose, open barriers do not count.
bool CarsController::IsPathMeetBarrier(const Car& car, bool isCheckBarrierClose) {
    const auto isNoBarrier = [](const ZoomjamObject& object) { return !object.IsBarrier(); };
    // The cast relies on IsPathClear asking ignoreCondition first: objects that are not barriers
    // never get this far.
    const auto isClosed = [](const ZoomjamObject& object) { return static_cast<const Barrier&>(object).IsClose(); };
    return !IsPathClear(car, isNoBarrier, isCheckBarrierClose ? Condition(isClosed) : Condition());
}

// The first element that matches decides alone: on a level with both barriers and obstacles, only
// the barrier rule is used.
Car* CarsController::GetHintCar() {
    if (Has(ZoomjamElement::Barrier))
        return GetHintCarWithBarrier();
    if (Has(ZoomjamElement::Obstacle))
        return GetHintCarWithObstacle();
    return Has(ZoomjamElement::Blind) ? GetHintCarWithBlind() : GetMovableCar();
}

Car* CarsController::GetMovableCar() {
    return FirstEligible(IsFreeMovePath);
}

Car* CarsController::GetHintCarWithBarrier() {
    return FirstEligible([](const Car& car) { return IsFreeMovePath(car) && !IsPathMeetBarrier(car, true); });
}

// A bulldozer that would push obstacles is suggested only when no car has a free path.
Car* CarsController::GetHintCarWithObstacle() {
    Car* movable = GetMovableCar();
    return movable ? movable
                   : FirstEligible([](const Car& car) { return car.IsBulldozer() && IsBulldozerFreeMovePath(car); });
}

Car* CarsController::GetHintCarWithBlind() {
    return FirstEligible([](const Car& car) { return !car.carInfo->IsHaveBlindBox() && IsFreeMovePath(car); });
}

} // namespace Vorn::Zoomjam
