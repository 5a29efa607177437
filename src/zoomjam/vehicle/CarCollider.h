#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class BoxCollider;
}

namespace Vorn::Zoomjam {

class Car;
class ZoomjamObject;

/// Sits beside the trigger of every board object, on a node with the object's tag. A vehicle's reports its contacts to
/// the rules; the others only say whose they are.
class CarCollider : public GameBehaviour {
public:
    Ref<ZoomjamObject> obj;

    /// Cuts the trigger off that far behind the centre of the object's own cell; it never grows beyond its built size.
    void SetTailLength(float length);
    void RestoreTail() { SetTailLength(m_FullTail); }

protected:
    void Awake() override;

private:
    void OnTriggerEnter(BoxCollider& other);
    void OnTriggerExit(BoxCollider& other);
    static void HitVehicle(Car& car, Car& otherCar, const BoxCollider& other);

    Ref<BoxCollider> m_Trigger;
    /// Empty unless the object is a vehicle.
    Ref<Car> m_Car;
    float m_Nose = 0;
    float m_FullTail = 0;
};

} // namespace Vorn::Zoomjam
