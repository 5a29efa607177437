#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"
#include "engine/scene/Template.h"

namespace Vorn {

class CarData;

namespace Zoomjam {
class Car;
}

/// The showcase in which a new car drives up, waits for the player, and drives off. It holds one car at most.
class EnvUnlockNewCar : public GameBehaviour {
public:
    /// Shows the car in use.
    void ShopShowUnlockCarIn();
    /// Shows the car of the level that is about to start, and gives it to the player.
    void GameplayShowUnlockCarIn();

    /// Once the car has left, these return to the shop, start the level, and only close the reveal.
    void ShopShowUnlockCarOut();
    void GameplayShowUnlockCarOut();
    void RegularShowUnlockCarOut();

    Node& InstantiateCar(const Template<Zoomjam::Car>& carTemplate);
    static Zoomjam::Car& SetupCar(Node& car, Vec3 position, Quat rotation);
    static void AnimateCar(Node& car, Vec3 target, Action onComplete);

    Ref<Node> carParent;
    Ref<Node> carPosStart;
    Ref<Node> carPosMid;
    Ref<Node> carPosEnd;

private:
    Zoomjam::Car& DriveIn(const CarData& data);
    void DriveOff(Action onGone);

    Ref<Node> m_Car;
};

} // namespace Vorn
