/*
 * Walks a figure between two points on a looping sequence, foretells its position and knocks it
 * over when hit. ConfigureData must supply both ends before OnStartMovement. PositionIn recomputes
 * the walk from the elapsed time of `m_Walk`, so its formula must change together with the timing
 * in AppendLeg.
 */
#include "zoomjam/objects/Pedestrian.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"

namespace Vorn::Zoomjam {
namespace {

constexpr float WALK_SECONDS = 5;
constexpr float REST_SECONDS = 1.5f;
constexpr float TURN_SECONDS = 1;
constexpr float LEG_SECONDS = WALK_SECONDS + REST_SECONDS + TURN_SECONDS;
constexpr float FALL_SECONDS = 0.35f;
constexpr float FALL_DEGREES = 45;

} // namespace

void Pedestrian::ConfigureData(const PedestrianPlan& plan) {
    id = plan.id;
    startPos = GetZoomjamLevel().CalculatePosition(plan.gridPos);
    endPos = GetZoomjamLevel().CalculatePosition(plan.endGridPos);
}

void Pedestrian::OnStartMovement() {
    m_Walk.Kill();
    m_Fall.Kill();
    // The turn is a tween of its own, started by a callback, so killing the walk does not end it.
    Tweens::Kill(TweenRotateID());
    isMoving = true;
    SetActive(smoke, false);
    GetNode().SetLocalPosition(startPos);
    // LookAtAngle measures from the current position, so the node must be back at `startPos`
    // first.
    GetNode().SetLocalEulerAngles({0, 0, LookAtAngle(endPos)});

    const Sequence walk = Tweens::NewSequence(*this).SetId(TweenMoveID());
    AppendLeg(walk, endPos, startPos);
    AppendLeg(walk, startPos, endPos);
    m_Walk = walk.SetLoops(Tween::FOREVER);
}

void Pedestrian::AppendLeg(const Sequence& walk, Vec3 to, Vec3 next) {
    walk.Append(Tweens::LocalMove(GetNode(), to, WALK_SECONDS).SetEase(Ease::Linear))
        .AppendInterval(REST_SECONDS)
        .AppendCallback([this, next] { TweenLookAt(next); })
        .AppendInterval(TURN_SECONDS);
}

Vec3 Pedestrian::PositionIn(float seconds) const {
    if (!m_Walk.IsActive())
        return GetNode().LocalPosition();
    // A leg lasts 7.5 seconds and the loop 15. At 14 seconds elapsed, asking 3 ahead gives 17,
    // which wraps to 2, or 0.4 of the way to `endPos`. The clamp keeps the figure at the far end
    // while it rests and turns.
    const float time = Repeat(m_Walk.Elapsed() + seconds, 2 * LEG_SECONDS);
    if (time < LEG_SECONDS)
        return Lerp(startPos, endPos, Clamp01(time / WALK_SECONDS));
    return Lerp(endPos, startPos, Clamp01((time - LEG_SECONDS) / WALK_SECONDS));
}

void Pedestrian::OnStopMovement() {
    isMoving = false;
    m_Walk.Kill();
}

void Pedestrian::OnStopMovement(Vec3 hitDir) {
    OnStopMovement();
    m_Fall.Kill();
    animator->Play("Pedestrian_Jump");
    Node& node = GetNode();
    const Vec3 fallen = node.LocalEulerAngles() - FALL_DEGREES * node.Right();
    // The slide comes first; smoke and tipping over start when it ends.
    m_Fall = Tweens::NewSequence(*this)
                 .SetId(TweenGetHitID())
                 .Append(Tweens::LocalMove(node, node.LocalPosition() + hitDir, FALL_SECONDS).SetEase(Ease::Linear))
                 .AppendCallback([this] { SetActive(smoke, true); })
                 .Append(Tweens::LocalRotate(node, fallen, FALL_SECONDS).SetEase(Ease::Linear));
}

void Pedestrian::ResetTransform() {
    OnStartMovement();
    animator->Play("Pedestrian");
}

float Pedestrian::LookAtAngle(Vec3 target) const {
    const Vec3 heading = Normalized(target - GetNode().LocalPosition());
    // Taking x before y measures the angle from straight up, and the minus makes left positive: a
    // target directly left gives 90. Without any distance there is no heading, and the angle is 0.
    return heading == Vec3(0) ? 0 : -glm::degrees(std::atan2(heading.x, heading.y));
}

void Pedestrian::TweenLookAt(Vec3 target) {
    Tweens::LocalRotate(GetNode(), Vec3(0, 0, LookAtAngle(target)), TURN_SECONDS)
        .SetEase(Ease::Linear)
        .SetId(TweenRotateID());
}

} // namespace Vorn::Zoomjam
