/*
 * Drives one vehicle along its world path and lays its body and trigger along the road behind it.
 * Init must come first, since CreateMovementTween needs its path and time; OnStartMoveCar raises
 * isMoving, without which neither body nor trigger swings. One tween then moves the node, and its
 * callbacks record passed points in m_Track, start the turns and shape the trigger, while
 * LateUpdate lays the body from that same track. OnStopCarMovement halts the drive in place, and
 * ResetTransform undoes it so that the vehicle can start again. PerformHitReaction animates the
 * vehicle that was hit, not this one.
 */
#include "zoomjam/vehicle/Car.h"

#include "core/config/GameConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/vehicle/CarAnimation.h"
#include "zoomjam/vehicle/CarCollider.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarParticle.h"

namespace Vorn::Zoomjam {
namespace {

/// How far the trigger reaches behind the front cell's centre while the vehicle turns.
constexpr float TURNING_TAIL = 0.25f;

constexpr float HIT_SECONDS = 0.5f;
/// Less of a heading than this along an axis is no hit on that axis.
constexpr float HIT_THRESHOLD = 0.1f;
constexpr float SHOVE_DISTANCE = 0.3f;
constexpr float TIP_DEGREES = -30;
constexpr float TIP_PIVOT = 0.4f;

float Sign(float force) {
    return force >= 0 ? 1.0f : -1.0f;
}

} // namespace

void Car::Init(std::vector<Vec3> tweenMovePath) {
    moveSpeed = GetZoomjamLevelConfig().GetCarMoveSpeed();
    // Cells divided by cells a second: a path of 12 cells at speed 10 takes 1.2 seconds.
    totalMoveTime = static_cast<float>(GetPathLength(carInfo->path)) / moveSpeed;
    carInfo->movePath = std::move(tweenMovePath);
    carAnimation->Init();
}

void Car::OnStartMoveCar() {
    isMoving = true;
    SetActiveHint(false);
    SetActiveTimeBoxCollider(false);
}

void Car::CreateMovementTween(Action onExit) {
    // The distance between these first two points is the body length that TrackSwing measures back
    // along the track, so they must stay at the front of the list.
    m_Track = {GetZoomjamLevel().GetWorldPosFromGridPos(listGridOverlap.back()), carInfo->movePath.front()};
    PathOptions options;
    options.onWaypoint = [this](int index) { HandleWaypointChange(index); };
    Tweens::Path(GetNode(), carInfo->movePath, totalMoveTime, options)
        .SetEase(Ease::Linear)
        .SetId(TweenMoveID())
        .OnUpdate([this, onExit] { UpdateDuringCarMovement(onExit); })
        .OnComplete([this, onExit] { FinalizeCarMovement(onExit); });
}

void Car::HandleWaypointChange(int waypointIndex) {
    m_Track.push_back(carInfo->movePath[waypointIndex]);
    if (waypointIndex == 1)
        carInfo->HideMoveDirection();
    // Turns start at odd points that have at least two more after them. With four points, index 1
    // starts a turn and index 3, the end of the road, does not.
    if (waypointIndex % 2 == 1 && waypointIndex + 2 < std::ssize(carInfo->movePath))
        m_Turn = TurnOntoLeg(carInfo->movePath, waypointIndex, moveSpeed).OnUpdate([this] { KeepTriggerOnTrack(); });
}

void Car::UpdateDuringCarMovement(const Action& onExit) {
    // A trigger that turns about the front would swing its tail over cells that are not on the path. So it loses its
    // tail in a turn, and regains it as the vehicle pulls away.
    const Vec3 position = GetNode().Position();
    // While the turn runs this keeps moving with the node, so the distance below is 0 and the tail
    // stays at 0.25. After the turn it stands still: half a unit further on, the tail is 0.75.
    if (m_Turn.IsActive())
        m_TurnEnd = position;
    if (m_TurnEnd)
        carCollider->SetTailLength(TURNING_TAIL + glm::distance(position, *m_TurnEnd));
    KeepTriggerOnTrack();

    // The flag lets the exit be reported once, although this runs on every update of the tween.
    if (!isGetOut && IsGetOut())
        ReportExit(onExit);
}

void Car::KeepBodyOnTrack() {
    // Before the first corner the body already lies straight behind the node, so there is nothing
    // to swing.
    if (isMoving && m_TurnEnd)
        SwingBody(TrackSwing());
}

Quat Car::TrackSwing() const {
    const Node& node = GetNode();
    const Vec3 rear = FindRear(m_Track, node.Position(), glm::distance(m_Track[0], m_Track[1]));
    // The rear in the node's own axes, negated, is the direction from rear to front, which is the
    // way the body must point.
    return GetObjectRotation(-node.ToLocal(rear));
}

void Car::KeepTriggerOnTrack() {
    // Once out of the turn the trigger has its tail again, which would swing over the cells inside the corner.
    carCollider->GetNode().SetLocalRotation(isMoving && m_Turn.IsActive() ? TrackSwing() : Quat());
}

void Car::FinalizeCarMovement(const Action& onExit) {
    isMoving = false;
    SetActive(false);
    // Reached with the flag still down only if the nose never left the view during the drive.
    if (!isGetOut)
        ReportExit(onExit);
}

void Car::ReportExit(const Action& onExit) {
    isGetOut = true;
    Invoke(onExit);
}

bool Car::IsGetOut() const {
    return IsBeyondView(GetNode().Position() + GetNode().Up() * 0.5f);
}

bool Car::IsBeyondView(Vec3 point) {
    const Vec3 seen = ZoomjamLevel::MainCamera().WorldToViewportPoint(point);
    // In viewport coordinates, where 0 to 1 spans the screen, the sides allow 0.05 of overshoot
    // but the bottom ends early. A point at (1.03, 0.5) still counts as seen, and one at (0.5,
    // 0.05) does not.
    return seen.x < -0.05f || seen.x > 1.05f || seen.y < 0.075f || seen.y > 1;
}

void Car::OnStopCarMovement(float hideTrailDelayTime) {
    // Must run before isMoving is cleared, or it would do nothing and the body would keep the pose
    // of an earlier frame.
    KeepBodyOnTrack();
    isMoving = false;
    Tweens::Kill(TweenMoveID());
    Tweens::Kill(TweenRotateID());
    // The delay takes the movement's id, after the kill above, so that ResetTransform cancels it
    // too. Otherwise a late call could hide the trail of a vehicle already put back.
    Tweens::Delay(*this, hideTrailDelayTime, [this] {
        SetActive(carParticle->trailHolder, false);
    }).SetId(TweenMoveID());
}

HitInfo Car::CalculateHitInfo(const Car& carGetHit) const {
    const float along = glm::dot(GetNode().Up(), carGetHit.GetNode().Up());
    const float side = glm::dot(GetNode().Up(), carGetHit.GetNode().Right());
    // The stronger axis wins, and a tie goes to the side. Vehicles at right angles give along 0
    // and side 1 or -1, a side hit; head-on gives along -1 and side 0, an along hit.
    const bool isHitAlong = std::abs(along) > std::max(HIT_THRESHOLD, std::abs(side));
    return {isHitAlong, !isHitAlong && std::abs(side) > HIT_THRESHOLD, along, side};
}

void Car::PerformHitReaction(Car& carGetHit) {
    const HitInfo hit = CalculateHitInfo(carGetHit);
    // A second hit replaces the reaction still running, so that two sequences do not pull at the
    // same transform.
    carGetHit.m_HitReaction.Kill();
    const Sequence reaction = Tweens::NewSequence(carGetHit).SetId(carGetHit.TweenGetHitID());
    if (hit.isHitSide)
        HandleSideHit(carGetHit, hit.forceHitSide, HIT_SECONDS, reaction);
    else if (hit.isHitAlong)
        HandleAlongHit(carGetHit, hit.forceHitAlong, HIT_SECONDS, reaction);
    else
        reaction.AppendInterval(HIT_SECONDS);
    carGetHit.m_HitReaction = reaction;
}

void Car::HandleSideHit(Car& carGetHit, float forceHitSide, float maxHitTime, const Sequence& sequenceCarHit) {
    // In the vehicle's own axes: the body tips about its length, over the wheels on the far side.
    const float side = Sign(forceHitSide);
    Node& body = carGetHit.Body();
    const Quat tip = AngleAxis(TIP_DEGREES, side * Axis::UP);
    const Vec3 toPivot = side * TIP_PIVOT * Axis::RIGHT;
    // Turning about a pivot moves the body's origin by the pivot minus the turned pivot. Only the
    // sideways part is used: 0.4 * (1 - cos 30°), about 0.054 towards the pivot.
    const float shift = (toPivot - tip * toPivot).x;
    sequenceCarHit.Join(Tweens::LocalRotate(body, tip * body.LocalRotation(), maxHitTime))
        .Join(Tweens::LocalMove(body, body.LocalPosition() + shift * Axis::RIGHT, maxHitTime));
}

void Car::HandleAlongHit(Car& carGetHit, float forceHitAlong, float maxHitTime, const Sequence& sequenceCarHit) {
    Node& node = carGetHit.GetNode();
    // The sign is relative to the struck vehicle's own heading, so one hit head-on is pushed
    // backwards by 0.3.
    const Vec3 shove = Sign(forceHitAlong) * SHOVE_DISTANCE * node.Up();
    sequenceCarHit.Join(Tweens::Move(node, node.Position() + shove, maxHitTime));
}

void Car::ResetTransform() {
    m_HitReaction.Kill();
    Tweens::Kill(TweenMoveID());
    ResetObstacle();
    ReturnToCell();
    // With a corner still remembered, the next drive would swing the body and cut the tail before
    // its first turn.
    m_TurnEnd.reset();
    carCollider->RestoreTail();
    carCollider->GetNode().SetLocalRotation(Quat());
    // Shows the arrow again, which HandleWaypointChange hid at the first point.
    carInfo->SetMoveDirection(carInfo->moveDirection);
    SetActive(carParticle->trailHolder, true);
    SetActiveTimeBoxCollider(true);
}

void Car::ResetObstacle() {
    for (Obstacle* obstacle : obstacles) {
        // Moved out from under the vehicle first, so that each one is reset under the board's
        // parent and no longer follows this node.
        obstacle->GetNode().SetParent(*GetNode().Parent());
        obstacle->ResetTransform();
    }
    obstacles.clear();
}

void Car::SetActiveHint(bool isActive) {
    carParticle->hint->SetActive(isActive);
}

bool Car::IsShowingHint() const {
    return carParticle->hint->IsActiveInHierarchy();
}

void Car::SetActiveTimeBoxCollider(bool isActive) {
    if (carInfo->IsHaveTimeBox())
        carInfo->timerCollider->SetEnabled(isActive);
}

} // namespace Vorn::Zoomjam
