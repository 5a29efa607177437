/*
 * Plays a car's idle loop and its two bump jolts, which share one sequence that swings the model
 * out and back and differ in angle, pace and what happens at the far point.
 */
#include "modes/driveout/CarAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "modes/driveout/TweenIds.h"

namespace Vorn::DriveOut {

void CarAnimation::Start() {
    m_Animator->speed = 0.8f;
    m_Animator->Play("VehicleIdle", Random::Value());
}

void CarAnimation::MoveHitNextCar(Action mid, Action end) {
    CarHitSequence(m_MoveHitAngle, 0.15f, std::move(mid), std::move(end), TweenIds::MOVE_HIT_NEXT_CAR);
}

void CarAnimation::OnBeHit(Action end) {
    const auto spark = [this] {
        m_CarHitParticle->GetNode().SetActive(true);
        m_CarHitParticle->Play();
    };
    CarHitSequence(m_BeHitAngle, 0.1f, spark, std::move(end), TweenIds::BE_HIT);
}

// `mid` runs at the far point, after `duration` seconds, and `end` after twice that, so a jolt of
// 0.15 ends at 0.3. The model is back under its own node before `end` runs.
void CarAnimation::CarHitSequence(Vec3 angle, float duration, Action mid, Action end, std::string_view id) {
    m_Model->SetParent(*m_AnimationHelper);
    Tweens::NewSequence(*this)
        .SetId(id)
        .Append(Tweens::LocalRotate(*m_AnimationHelper, angle, duration).SetEase(Ease::Linear))
        .AppendCallback(std::move(mid))
        .Append(Tweens::LocalRotate(*m_AnimationHelper, Vec3(0), duration).SetEase(Ease::Linear))
        .OnComplete([this, end = std::move(end)] {
            m_Model->SetParent(GetNode());
            Invoke(end);
        });
}

} // namespace Vorn::DriveOut
