#pragma once

#include "modes/unpuzzle/objects/UnpuzzleObject.h"

namespace Vorn::Unpuzzle {

/// Shows that the car on one of the cells round a rotator is linked to it. It reaches along its x axis.
class LinkArm : public GameBehaviour {
public:
    /// From the rotator's cell, before any turn.
    GridPos direction{1, 0};
    Ref<Car> car;

    /// An arm to a corner is longer than one to a side.
    float Stretch() const { return direction.x != 0 && direction.y != 0 ? 1.5f : 1; }

private:
    void OnEnable() override;
};

/// A knob that carries its linked cars clockwise round it, by the first turn that fits. Every press costs a move.
class Rotator : public UnpuzzleObject {
public:
    std::vector<Ref<Car>> listCarsConnect;
    std::vector<Ref<LinkArm>> listLinkArms;
    /// The knob, which hops along its parent's y axis.
    Ref<Node> button;
    Ref<Node> hint;

    /// Shows the arms of the linked cars.
    void Init();
    void OnTap();
    bool IsClickable() const;

    /// The turn that a press would make, or 0; `blink` has the car that prevents it blink.
    int CalculateRotationAngle(bool blink) const;
    /// The first of the angles that fits, or 0 and what is in the way.
    std::pair<int, UnpuzzleObject*> CalculateAngle(std::span<const int> possibleAngles) const;
    GridPos CalculateNextGridPosition(const UnpuzzleObject& unpuzzleObject, int angle) const;

    void RemoveCarLink(const Car& car);

private:
    std::vector<GridPos> GetLinkedCells() const;
    void Rotate();
    void UpdateDisplay();
    void UpdateCarGridPos(int angle);
    void AnimateRotate(float duration, int angle);
    void AnimButton(float duration, int angle);

    std::vector<int> m_TutorialLevel{13};
};

} // namespace Vorn::Unpuzzle
