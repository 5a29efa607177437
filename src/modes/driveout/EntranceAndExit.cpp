/*
 * Prepares one road off the circle and feeds its waiting cars in. The controller takes the front
 * car with GetFirstCarInLineMoveIn and then calls MoveCarInLine, once for each car taken. SetupCar
 * activates cars from the front, which lets the front one answer for the whole line.
 */
#include "modes/driveout/EntranceAndExit.h"

#include "core/config/GameConfig.h"
#include "core/random/RandomPro.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/driveout/TweenIds.h"
#include "modes/driveout/Waypoint.h"

namespace Vorn::DriveOut {
namespace {

std::vector<Vec3> Positions(const std::vector<Ref<Node>>& markers) {
    std::vector<Vec3> positions;
    for (const Ref<Node>& marker : markers)
        positions.push_back(marker->Position());
    return positions;
}

} // namespace

void EntranceAndExit::Init(ColorType color, int carActive, int seed) {
    SetExitRoadColor(color);
    InitMovePath();
    SetupCar(carActive);
    SetCarInLineColor(seed);
}

void EntranceAndExit::SetExitRoadColor(ColorType color) {
    exitColorType = color;
    exitRoadSpriteRenderer->material = GetDriveOutConfig().GetExitMaterial(color);
    exitSymbol->sprite = GetDriveOutConfig().GetSymbol(color);
}

void EntranceAndExit::InitMovePath() {
    linkWaypoint->entranceAndExit = this;
    moveInPath = {turnPointEntrance->Position(), linkWaypoint->GetNode().Position()};
    // A copy, so that putting the turn point in front leaves `waypointMoveOutPos` as it was laid
    // out.
    moveOutPath = waypointMoveOutPos;
    moveOutPath.insert(moveOutPath.begin(), turnPointExit->Position());
}

void EntranceAndExit::SetupCar(int count) {
    for (int i = 0; i < count; ++i)
        carsWaitLine.at(i)->SetActive(true);
}

// Colours inactive cars as well, so the result depends on the seed and the lane count, not on how
// many cars wait.
void EntranceAndExit::SetCarInLineColor(int seed) {
    RandomPro random(seed);
    for (Car* car : carsWaitLine)
        car->SetCarColor(static_cast<ColorType>(random.Range(0, GetDriveOutLevel().TotalLaneCount())));
}

Car* EntranceAndExit::GetFirstCarInLineMoveIn() {
    if (carsWaitLine.empty() || !carsWaitLine.front()->GetNode().IsActiveSelf())
        return nullptr;
    Car* car = carsWaitLine.front();
    carsWaitLine.erase(carsWaitLine.begin());
    return car;
}

// `curPosId` is the slot here: a car in slot 2 drops to 1 and drives there. The front car must
// have been taken out first, or slot 0 would become -1 and `at` would throw.
void EntranceAndExit::MoveCarInLine() {
    for (Car* car : carsWaitLine)
        if (car->GetNode().IsActiveSelf())
            Tweens::Move(car->GetNode(), waypointMoveInPos.at(--car->curPosId), 1).SetId(TweenIds::MOVE_CAR_IN_LINE);
}

void EntranceAndExit::GetWaypointMoveInPos() {
    waypointMoveInPos = Positions(m_WaypointMoveIn);
}

void EntranceAndExit::GetWaypointMoveOutPos() {
    waypointMoveOutPos = Positions(m_WaypointMoveOut);
}

// Needs GetWaypointMoveInPos to have run, with a slot for each car.
void EntranceAndExit::SetCarInLinePos() {
    for (size_t slot = 0; slot < carsWaitLine.size(); ++slot) {
        Node& car = carsWaitLine[slot]->GetNode();
        car.SetPosition(waypointMoveInPos.at(slot));
        car.SetEulerAngles(roadDisplay->EulerAngles() - 180.f * Axis::UP);
    }
}

} // namespace Vorn::DriveOut
