#pragma once

#include "engine/base/Signal.h"
#include "modes/unpuzzle/objects/UnpuzzleObject.h"

namespace Engine {
class BoxCollider;
}

// The components that report taps and touches to the rules. Each sits on the node of its trigger.
namespace Vorn::Unpuzzle {

class CarCollider : public GameBehaviour {
public:
    Ref<Car> car;

    void OnTap();
    void OnTriggerEnter(BoxCollider& other);
};

/// Takes any number of cars out of play.
class ParkingBlock : public UnpuzzleObject {
public:
    void OnTriggerEnter(BoxCollider& other);
};

class OutlineWaypoint : public GameBehaviour {
public:
    /// Only for the first waypoint that a moving car touches.
    Signal<Car&> onCarEnter;

    void OnTriggerEnter(BoxCollider& other);
};

/// The road round the car park: a row of waypoints along either side, each ending beyond the exit.
class OutlineRoad : public GameBehaviour {
public:
    std::vector<Ref<OutlineWaypoint>> outlineWaypointsLeft;
    std::vector<Ref<OutlineWaypoint>> outlineWaypointsRight;

private:
    void Start() override;
};

} // namespace Vorn::Unpuzzle
