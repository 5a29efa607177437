#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Vorn::DriveOut {

/// A car's idling, and the jolt of a bump.
class CarAnimation : public GameBehaviour {
public:
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_CarHitParticle;
    Ref<Node> m_Model;
    /// The pivot that the model hangs under during a jolt.
    Ref<Node> m_AnimationHelper;
    Vec3 m_MoveHitAngle{0, -10, 0};
    Vec3 m_BeHitAngle{0, -5, 0};

    void MoveHitNextCar(Action mid, Action end);
    void OnBeHit(Action end);

private:
    void Start() override;
    void CarHitSequence(Vec3 angle, float duration, Action mid, Action end, std::string_view id);
};

} // namespace Vorn::DriveOut
