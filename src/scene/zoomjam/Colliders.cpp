#include "scene/zoomjam/Colliders.h"

#include "core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarCollider.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarSkin.h"

namespace Vorn::Zoomjam {
namespace {

// A turning vehicle's nose sweeps a circle through its corners, which must stay inside its own cell.
constexpr float REACH = 0.36f;
constexpr float HALF_WIDTH = 0.3f;
constexpr float HEIGHT = 0.6f;
constexpr float PEDESTRIAN_HALF_SIZE = 0.15f;
constexpr float BARRIER_HALF_THICKNESS = 0.1f;
/// The barrier scales its trigger to a tenth more than its span. This takes it back inside the end cells.
constexpr float BARRIER_HALF_SPAN = 0.43f;

/// A box that stands on the road, in its object's axes.
Bounds Footprint(float halfWidth, float ahead, float behind) {
    return {{-halfWidth, -behind, -HEIGHT}, {halfWidth, ahead, 0}};
}

CarCollider& AddTrigger(ZoomjamObject& object, std::string_view tag, const Bounds& box) {
    Node& node = object.GetNode().AddChild("trigger");
    node.SetTag(tag);
    node.Add<BoxCollider>(box.Size(), box.Center());
    CarCollider& collider = node.Add<CarCollider>();
    collider.obj = object;
    return collider;
}

/// A box in the axes of `root`, for a node below it whose own axes may be swapped and scaled.
BoxCollider& AddTapBox(Node& node, const Node& root, const Bounds& box) {
    const Vec3 a = node.ToLocal(root.ToWorld(box.min));
    const Vec3 b = node.ToLocal(root.ToWorld(box.max));
    return node.Add<BoxCollider>(glm::abs(b - a), (a + b) / 2.0f, false);
}

} // namespace

void AddVehicleColliders(Car& car, int cells) {
    const float length = static_cast<float>(cells - 1);
    car.carCollider = AddTrigger(car, Tags::Vehicle, Footprint(HALF_WIDTH, REACH, length + REACH));
    AddTapBox(car.carSkin->m_MeshRenderer->GetNode(), car.GetNode(),
              Footprint(BODY_OVERHANG, BODY_OVERHANG, length + BODY_OVERHANG));
    if (Node* timer = car.carInfo->timer)
        car.carInfo->timerCollider = timer->Add<BoxCollider>(Vec3(2 * HALF_WIDTH), Vec3(0), false);
}

void AddObstacleCollider(Obstacle& obstacle) {
    AddTrigger(obstacle, Tags::Obstacle, Footprint(REACH, REACH, REACH));
}

void AddBarrierCollider(Barrier& barrier) {
    const Bounds box = Footprint(BARRIER_HALF_SPAN, BARRIER_HALF_THICKNESS, BARRIER_HALF_THICKNESS);
    barrier.barCollider = AddTrigger(barrier, Tags::Barrier, box).GetNode();
    // Like a boom, it is stretched along its x axis.
    barrier.barCollider->SetLocalEulerAngles({0, 0, 90});
}

void AddPedestrianCollider(Pedestrian& pedestrian) {
    AddTrigger(pedestrian, Tags::Pedestrian,
               Footprint(PEDESTRIAN_HALF_SIZE, PEDESTRIAN_HALF_SIZE, PEDESTRIAN_HALF_SIZE));
}

void AddTrainCollider(Train& train) {
    AddTrigger(train, Tags::Train, Footprint(HALF_WIDTH, REACH, TRAIN_LENGTH));
}

} // namespace Vorn::Zoomjam
