/*
 * Turns trigger contacts of a vehicle into calls on the rules, and resizes its trigger as Car
 * asks. The tag and the CarCollider on the other trigger's node tell what was touched, and the
 * order of the checks decides which contacts count for a parked vehicle.
 */
#include "zoomjam/vehicle/CarCollider.h"

#include "core/Tags.h"
#include "engine/physics/BoxCollider.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"

namespace Vorn::Zoomjam {
namespace {

/// The height of the flash where two vehicles meet.
constexpr float HIT_Z = -0.5f;

/// The board object to which a trigger with this tag belongs; null for any other trigger and for an object that is out.
template <class T>
T* InPlay(const BoxCollider& trigger, std::string_view tag) {
    // The tag is compared as well as the type, so a trigger whose tag differs is ignored even if
    // its object would fit.
    const CarCollider* collider = trigger.GetNode().Get<CarCollider>();
    if (!collider || trigger.GetNode().Tag() != tag || collider->obj->isGetOut)
        return nullptr;
    return dynamic_cast<T*>(collider->obj.Get());
}

CarsController& GetCarsController() {
    return *GameAccess::GetZoomjam().carsController;
}

} // namespace

void CarCollider::Awake() {
    m_Trigger = GetNode().Get<BoxCollider>();
    // Both lengths are measured from the node's origin. A box of length 2 centred at -0.5 has a
    // nose of 0.5 and a full tail of 1.5.
    m_Nose = m_Trigger->Center().y + m_Trigger->Size().y / 2;
    m_FullTail = m_Trigger->Size().y - m_Nose;
    m_Car = dynamic_cast<Car*>(obj.Get());
    // Other objects keep their measurements but add no listeners, so a contact is reported from
    // the vehicle's side.
    if (!m_Car)
        return;
    m_Trigger->onTriggerEnter.Add(*this, &CarCollider::OnTriggerEnter);
    m_Trigger->onTriggerExit.Add(*this, &CarCollider::OnTriggerExit);
}

void CarCollider::SetTailLength(float length) {
    length = std::min(length, m_FullTail);
    Vec3 size = m_Trigger->Size();
    Vec3 center = m_Trigger->Center();
    size.y = m_Nose + length;
    // Keeps the front edge fixed while the tail changes. With a nose of 0.5 and a tail of 0.25 the
    // size is 0.75 and the centre 0.125, so the front is still at 0.5.
    center.y = (m_Nose - length) / 2;
    m_Trigger->SetBox(size, center);
}

void CarCollider::OnTriggerEnter(BoxCollider& other) {
    Car& car = *m_Car;
    // A continue could not put back a vehicle that has left, so nothing may happen to its tail on the way out.
    if (car.isGetOut)
        return;
    CarsController& rules = GetCarsController();
    // Tested before isMoving, because a train can also run into a parked vehicle.
    if (Train* train = InPlay<Train>(other, Tags::Train))
        return rules.HandleCarHitTrain(car, *train);
    if (!car.isMoving)
        return;

    if (Car* otherCar = InPlay<Car>(other, Tags::Vehicle)) {
        HitVehicle(car, *otherCar, other);
    } else if (Barrier* barrier = InPlay<Barrier>(other, Tags::Barrier)) {
        if (barrier->IsClose())
            rules.HandleCarHitBarrier(car, *barrier);
    } else if (Obstacle* obstacle = InPlay<Obstacle>(other, Tags::Obstacle)) {
        if (car.IsBulldozer())
            CarsController::BulldozerHitObstacle(car, *obstacle);
        else
            rules.HandleCarHitObstacle(car, *obstacle);
    } else if (Pedestrian* pedestrian = InPlay<Pedestrian>(other, Tags::Pedestrian)) {
        rules.HandleCarHitPedestrian(car, *pedestrian);
    }
}

void CarCollider::HitVehicle(Car& car, Car& otherCar, const BoxCollider& other) {
    // Passing through applies between moving vehicles; a parked one is still hit.
    if (GetGame().isCarMovePassThrough && otherCar.isMoving)
        return;
    const Vec3 nearest = other.WorldBounds().ClosestPoint(car.GetNode().Position());
    GetCarsController().HandleCarCollision(car, otherCar, {nearest.x, nearest.y, HIT_Z});
}

void CarCollider::OnTriggerExit(BoxCollider& other) {
    if (!m_Car->isWaitPassBarrier || !m_Car->isMoving || !InPlay<Barrier>(other, Tags::Barrier))
        return;
    // Cleared first, so that one wait toggles the barriers once, however many barrier triggers the
    // vehicle leaves afterwards.
    m_Car->isWaitPassBarrier = false;
    GetCarsController().ToggleAllBarrier();
}

} // namespace Vorn::Zoomjam
