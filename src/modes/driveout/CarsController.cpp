/*
 * Runs the play on the circle: it deals colours, answers taps and lets waiting cars in. A tap can
 * lead to an exit, a bubble, a step or a bump, and a departure either pulls in the next car of
 * that exit's line or shortens `cars`. Cars report starts and stops back here, and when the last
 * one rests, free entrances are filled. After a change to `cars`, taps must be bound again,
 * because the handlers hold indices.
 */
#include "modes/driveout/CarsController.h"

#include "core/config/GameConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "core/random/RandomPro.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/driveout/Waypoint.h"

#include <algorithm>

namespace Vorn::DriveOut {
namespace {

int WaypointCount() {
    return static_cast<int>(GameAccess::GetDriveOutLevel().circleWaypoints.size());
}

} // namespace

const std::vector<WaypointPosition>& CarsController::WaypointPosList() {
    return GetDriveOutConfig().waypointPosList;
}

// Wraps past the last waypoint: of 12, index 11 with a travel of 1 gives 0. `curWaypoint` must not
// be null, so this is not for cars waiting in a line.
Waypoint& CarsController::GetNextWaypoint(const Car& car, int waypointTravel) {
    return *GetDriveOutLevel().circleWaypoints[(car.curWaypoint->index + waypointTravel) % WaypointCount()];
}

// Entry `curPosId` of the laps begins at the car's own waypoint, so `curPosId` must by now be a
// waypoint index and not a slot in a line. The travel of 0 puts the stop at the start of the lap.
void CarsController::StartLap(Car& car) {
    car.GetNode().SetPosition(car.curWaypoint->GetNode().Position());
    car.curWaypoint->isEmpty = false;
    car.AssignCircleMoveTween(WaypointPosList().at(car.curPosId).pos, true, Tween::FOREVER);
    car.OnWaypointChange(0, WaypointCount());
}

void CarsController::MoveCarOn(Car& car, int waypointTravel) {
    car.MoveAlongCircle(GetNextWaypoint(car, waypointTravel));
    car.OnWaypointChange(waypointTravel, WaypointCount());
}

std::vector<Car*> CarsController::ActiveCars() const {
    std::vector<Car*> active(cars.begin(), cars.end());
    std::erase_if(active, [](const Car* car) { return !car->GetNode().IsActiveInHierarchy(); });
    return active;
}

void CarsController::OpeningLevel(int seed) {
    for (Car* car : cars)
        car->SetActive(false);
    cars = {cars.at(0), cars.at(6), cars.at(7)};
    for (Car* car : cars)
        car->SetActive(true);
    InitializeCars(seed, 1);
}

// Positions and colours must be set before the blocked check, which depends on both.
void CarsController::InitializeCars(int seed, int minCount) {
    InitCarsMovement();
    AssignCarEvent();
    InitCarsColor(seed, minCount);
    MoveCarWhenBlocked();
    moveCount = 0;
}

void CarsController::InitCarsMovement() {
    for (Car* car : ActiveCars()) {
        car->curWaypoint = GetDriveOutLevel().circleWaypoints.at(car->curPosId);
        StartLap(*car);
    }
}

void CarsController::AssignCarEvent() {
    for (int i = 0; i < std::ssize(cars); ++i) {
        cars[i]->onClickCar = [this, i] { HandleCarClick(i); };
        cars[i]->onMovementStateChanged = std::bind_front(&CarsController::HandleCarMovementStateChange, this);
    }
}

void CarsController::InitCarsColor(int seed, int minCount) {
    RandomPro random(seed);
    // Each colour needs an entry at zero, since GetColorTypeForCar looks for scarce colours only
    // among the map's keys.
    for (int color = 0; color < GetDriveOutLevel().TotalLaneCount(); ++color)
        m_ColorTypeCountDict.emplace(static_cast<ColorType>(color), 0);
    for (Car* car : ActiveCars()) {
        car->SetCarColor(GetColorTypeForCar(random, minCount));
        ++m_ColorTypeCountDict[car->carColorType];
    }
}

// With three colours and a `minCount` of 2, the first six cars get two of each in random order,
// and later cars draw freely.
ColorType CarsController::GetColorTypeForCar(RandomPro& random, int minCount) const {
    std::vector<ColorType> scarce;
    for (const auto& [color, count] : m_ColorTypeCountDict)
        if (count < minCount)
            scarce.push_back(color);
    if (!scarce.empty())
        return random.Sample(scarce);
    return static_cast<ColorType>(random.Range(0, GetDriveOutLevel().TotalLaneCount()));
}

Car* CarsController::GetCarAtSuitableWaypoint() const {
    for (Car* car : cars)
        if (car->GetNode().IsActiveInHierarchy() && car->CheckMoveOut())
            return car;
    return nullptr;
}

void CarsController::MoveCarWhenBlocked() {
    // A car that is still entering has no lap to turn on; it asks again when it has arrived.
    if (!CheckIfPossibleMove() && std::ranges::none_of(ActiveCars(), &Car::IsMoving))
        MoveAllCarAlongCircle(GetOptimalSplitPointDistance());
}

// Finds the shortest way forward from a car to an exit of its colour. Of 12 waypoints, a car on 10
// with its exit on 1 gives (1 + 12 - 10) % 12 = 3; adding `count` keeps the difference from going
// negative. With no match the result is a full lap.
int CarsController::GetOptimalSplitPointDistance() const {
    const int count = WaypointCount();
    int least = count;
    for (const Car* car : ActiveCars())
        for (const Waypoint* waypoint : GetDriveOutLevel().circleWaypoints)
            if (waypoint->colorType == car->carColorType)
                least = std::min(least, (waypoint->index + count - car->curPosId) % count);
    return least;
}

void CarsController::MoveAllCarAlongCircle(int waypointTravel) {
    for (Car* car : ActiveCars())
        MoveCarOn(*car, waypointTravel);
}

void CarsController::HandleCarClick(int carIndex) {
    GamePlay().TutorialCarClick(m_ListLevelTutorial, EventList::GamePlay::DRIVE_OUT_CAR_MOVE);
    ++moveCount;
    Car& car = *cars.at(carIndex);
    if (car.curWaypoint->isSplitPoint)
        HandleSplitPointCarClick(car, carIndex);
    else
        MoveCarAlongCircle(car);
}

// A tap never moves a car on from an exit of another colour; it gets away from there when the
// whole circle turns.
void CarsController::HandleSplitPointCarClick(Car& car, int carIndex) {
    if (car.CheckMoveOut())
        ProcessCarExit(car, carIndex);
    else
        car.DisplayCarMsg();
}

void CarsController::MoveCarAlongCircle(Car& car) {
    if (GetNextWaypoint(car, 1).isEmpty)
        MoveCarOn(car, 1);
    else if (Car* ahead = GetCarAhead(car))
        car.MoveHitNextCar(*ahead);
}

Car* CarsController::GetCarAhead(const Car& car) const {
    for (Car* other : cars)
        if (other->curPosId == (car.curPosId + 1) % WaypointCount())
            return other;
    return nullptr;
}

// Several cars can move at once, hence a count and not a flag. Each start must be matched by one
// stop, or `isCarClickable` would stay false.
void CarsController::HandleCarMovementStateChange(Car&, bool isMoving) {
    m_MovingCarsCount += isMoving ? 1 : -1;
    isCarClickable = m_MovingCarsCount <= 0;
    if (isCarClickable)
        CheckEmptyLinkWaypoint();
}

void CarsController::ProcessCarExit(Car& car, int carIndex) {
    // Taken now, because `after` runs once the car has freed its waypoint.
    EntranceAndExit& exit = *car.curWaypoint->entranceAndExit;
    const auto after = [this, &exit, carIndex] { ProcessNextCarInLine(exit, carIndex); };
    car.MoveOut(exit.moveOutPath, *disabledCarHolder, after, [&car] { GetDriveOut().SpawnParticle(&car); });
}

void CarsController::ProcessNextCarInLine(EntranceAndExit& exit, int carIndex) {
    if (Car* next = exit.GetFirstCarInLineMoveIn())
        MoveCarInAndReassign(*next, exit, carIndex);
    else
        RemoveCarFromList(carIndex);
}

void CarsController::RemoveCarFromList(int carIndex) {
    cars.erase(cars.begin() + carIndex);
    if (cars.empty())
        return EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    // The erase moved later cars down one place, so a handler bound to 3 must now say 2.
    AssignCarEvent();
    MoveCarWhenBlocked();
}

void CarsController::CheckEmptyLinkWaypoint() {
    for (EntranceAndExit* exit : GetDriveOutLevel().entranceAndExits)
        if (exit->linkWaypoint->isEmpty)
            if (Car* next = exit->GetFirstCarInLineMoveIn())
                MoveCarInAndAdd(*next, *exit);
}

// The newcomer takes the departed car's place, so the other indices still hold.
void CarsController::MoveCarInAndReassign(Car& car, EntranceAndExit& exit, int carIndex) {
    cars.at(carIndex) = car;
    MoveCarIn(car, exit);
}

void CarsController::MoveCarInAndAdd(Car& car, EntranceAndExit& exit) {
    cars.push_back(car);
    MoveCarIn(car, exit);
}

void CarsController::MoveCarIn(Car& car, EntranceAndExit& exit) {
    // Bound before the drive starts, so that the newcomer has its movement handler from the
    // outset.
    AssignCarEvent();
    car.MoveIn(exit.moveInPath, *exit.linkWaypoint, [this, &car] {
        car.GetNode().SetParent(*carHolder);
        StartLap(car);
        MoveCarWhenBlocked();
    });
    exit.MoveCarInLine();
}

} // namespace Vorn::DriveOut
