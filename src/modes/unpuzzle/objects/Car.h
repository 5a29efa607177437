#pragma once

#include "modes/unpuzzle/objects/CarParts.h"
#include "modes/unpuzzle/objects/UnpuzzleObject.h"

#include <span>

namespace Engine {
class Camera;
}

namespace Vorn::Unpuzzle {

class OutlineWaypoint;
class Rotator;

/// A one-cell car of the Escape board. It carries out the motions that the rules decide on.
class Car : public UnpuzzleObject {
public:
    /// Driven out of view, parked, or taken by the helicopter.
    bool isGetOut = false;
    bool isHidden = false;
    Ref<Rotator> connectRotator;
    Ref<CarSkin> carSkin;
    Ref<CarInfo> carInfo;
    Ref<CarAnimation> carAnimation;
    Ref<Node> hint;

    void Init() { carAnimation->Init(); }
    void Blink() override { carSkin->Blink(); }
    static Camera& MainCamera();

    /// Null outside the grid and on a bare cell.
    UnpuzzleObject* GetObjectAhead() const;
    /// Whether it could drive at least one cell.
    bool CanDisconnectRotator() const;
    /// Whether it could drive, or be turned.
    bool IsAbleToGetOut() const;
    /// Whether the object's cell lies straight ahead of the one that the car started from.
    bool IsHeadingFor(const UnpuzzleObject& object) const;
    void RemoveCarLink(bool condition);

    // The straight drive, which only a contact ends.
    void OnStartMoveCar();
    void CreateMoveTween();
    void OnStopCarMovement();

    /// Takes the cell before the object. `onMoveOutGrid` runs at once if that is not where the car started.
    void MoveBackWhenCollide(const UnpuzzleObject& objectGetHit, const Action& onMoveOutGrid,
                             Action onCompleteMoveBack);
    void MoveToParkingBlock(Vec3 movePos, Action onDisappear);

    // The drive round the car park. `onExit` runs once, when the nose leaves the view.
    void InitPath(int startIndex, std::span<const Ref<OutlineWaypoint>> points);
    void OnStartMoveOut();
    void CreateMoveOutlineTween(Action onExit);

    /// Keeps the heading while the rotator, its parent for now, carries it round.
    void Rotate(int angle, float duration);

private:
    GridPos Step() const { return GetStep(carInfo->vectorCarDirection); }
    /// The target and the seconds to it.
    std::pair<Vec3, float> CalculateMovePath(float speed) const;
    GridPos FindRestingCell(const UnpuzzleObject& objectGetHit) const;
    void HandleWaypointChange(int waypointIndex, std::span<const Vec3> movePath, float speed);
    void UpdateDuringCarMovement(const Action& onExit);
    bool IsGetOut() const;
    void FinalizeCarMovement();
    void FinishRotate();

    Vec3 m_TurnTarget{0};
};

} // namespace Vorn::Unpuzzle
