#pragma once

#include "zoomjam/objects/ZoomjamObject.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Vorn::Zoomjam {

struct PedestrianPlan;

/// Walks to and fro between two cells for ever. A vehicle that touches it knocks it over and crashes. It covers no
/// cells, and `startPos` and `endPos` are local positions.
class Pedestrian : public ZoomjamObject {
public:
    int id = 0;
    /// Has the states "Pedestrian" and "Pedestrian_Jump".
    Ref<Animator> animator;
    Ref<ParticleSystem> smoke;

    void ConfigureData(const PedestrianPlan& plan);

    /// Starts afresh from `startPos`.
    void OnStartMovement();
    void OnStopMovement();
    /// Stops, and is thrown one cell along `hitDir`.
    void OnStopMovement(Vec3 hitDir);
    void ResetTransform() override;

    /// The local position that the walk will have reached after that many seconds.
    Vec3 PositionIn(float seconds) const;

    /// The heading to a local point in degrees: 0 faces up the board, -90 to the right.
    float LookAtAngle(Vec3 target) const;
    void TweenLookAt(Vec3 target);

private:
    void AppendLeg(const Sequence& walk, Vec3 to, Vec3 next);

    Tween m_Walk;
    Tween m_Fall;
};

} // namespace Vorn::Zoomjam
