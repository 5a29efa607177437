#pragma once

#include "core/Vorn.h"

namespace Vorn::Zoomjam {

class Barrier;
class Car;
class Obstacle;
class Pedestrian;
class Train;

// The colliders of the board's objects. Each function adds its nodes after the object's body, so call it last.
//
// Every trigger covers the centres of its object's cells and keeps well clear of their edges. A drive passes through
// the centres of its path's cells, so it touches exactly the objects that cover one of them.

/// How far a vehicle's body reaches beyond the centres of its first and last cells, and to each side.
constexpr float BODY_OVERHANG = 0.4f;
/// From the centre of its front cell to its rear end.
constexpr float TRAIN_LENGTH = 4.5f;

/// The trigger, the box to which taps are measured and the timer box's collider. The companions must be wired.
void AddVehicleColliders(Car& car, int cells);
void AddObstacleCollider(Obstacle& obstacle);
void AddBarrierCollider(Barrier& barrier);
void AddPedestrianCollider(Pedestrian& pedestrian);
void AddTrainCollider(Train& train);

} // namespace Vorn::Zoomjam
