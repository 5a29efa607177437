/*
 * Passes taps and trigger contacts on to the cars controller, after sorting out those that do not
 * count. A car's path tells the stages apart: while it is empty the car is on its straight drive
 * and may hit things or meet the road, and once it is filled those contacts are ignored.
 */
#include "modes/unpuzzle/objects/Contacts.h"

#include "core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"

namespace Vorn::Unpuzzle {
namespace {

UnpuzzleCarsController& Rules() {
    return *GameAccess::GetUnpuzzle().carsController;
}

Car* GetCar(const BoxCollider& collider) {
    const Node& node = collider.GetNode();
    // The tag is tested first, so that only vehicle nodes are asked for a CarCollider.
    return node.Tag() == Tags::Vehicle ? node.Get<CarCollider>()->car.Get() : nullptr;
}

} // namespace

void CarCollider::OnTap() {
    Rules().StartMoveCar(*car);
}

void CarCollider::OnTriggerEnter(BoxCollider& other) {
    if (!car->isMoving || !car->carInfo->path.empty())
        return;
    const Node& node = other.GetNode();
    UnpuzzleObject* hit = node.Tag() == Tags::Obstacle ? node.Get<UnpuzzleObject>() : GetCar(other);
    // A car that only swings across the lane, on its way to a cell elsewhere, stops nobody.
    if (!hit || !hit->IsOnCell() || !car->IsHeadingFor(*hit))
        return;
    // The point of the other box nearest to this car, placed at z -0.5.
    const Vec2 point = other.WorldBounds().ClosestPoint(GetNode().Position());
    Rules().StopMoveCar(*car, *hit, {point, -0.5f});
}

void ParkingBlock::OnTriggerEnter(BoxCollider& other) {
    if (Car* car = GetCar(other))
        Rules().StopMoveCar(*car, GetNode().Position());
}

void OutlineWaypoint::OnTriggerEnter(BoxCollider& other) {
    // Filling the path at the first waypoint silences the rest, though the car goes on to touch
    // them.
    if (Car* car = GetCar(other); car && car->isMoving && car->carInfo->path.empty())
        onCarEnter(*car);
}

void OutlineRoad::Start() {
    // The lambda keeps a pointer to the member list, not to the loop's own variable, so it stays
    // valid after Start for as long as the road exists.
    for (const auto* side : {&outlineWaypointsLeft, &outlineWaypointsRight})
        for (int i = 0; i < std::ssize(*side); ++i)
            (*side)[i]->onCarEnter.Add(*this, [side, i](Car& car) { Rules().StartMoveCarOutline(car, i, *side); });
}

} // namespace Vorn::Unpuzzle
