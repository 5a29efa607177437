/*
 * Drives a car in to a waypoint, round the circle, against the car ahead, and out.
 * AssignCircleMoveTween makes one path tween for the circle; OnWaypointChange sets the stop,
 * MoveAlongCircle plays the tween, and OnWaypointReached pauses it there, so the calls must come
 * in that order. The car itself keeps isEmpty up to date on the waypoints it takes and leaves, and
 * reports its movement through onMovementStateChanged.
 */
#include "modes/driveout/Car.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "modes/driveout/CarAnimation.h"
#include "modes/driveout/CarLook.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/driveout/TweenIds.h"
#include "modes/driveout/Waypoint.h"

namespace Vorn::DriveOut {

void Car::OnClick() {
    if (curWaypoint && GetDriveOutLevel().carsController->isCarClickable)
        Invoke(onClickCar);
}

void Car::SetCarColor(ColorType color) {
    carColorType = color;
    m_CarSkin->SetCarColor(color);
    m_CarMsg->SetMsgColor(color);
}

void Car::DisplayCarMsg() {
    // A message already on show keeps its one second; asking again does not extend it.
    if (m_CarMsg->GetNode().IsActiveSelf())
        return;
    m_CarMsg->SetActive(true);
    Tweens::Delay(*this, 1, [this] { m_CarMsg->SetActive(false); }).SetId(TweenIds::CAR_MSG);
}

bool Car::CheckMoveOut() const {
    return curWaypoint && curWaypoint->colorType == carColorType;
}

bool Car::IsGetOut() const {
    // Tests a point half a unit along the car's up axis, in a view that runs from 0 to 1. The
    // margins make a car count as out before it reaches the edge: (0.5, 0.9) is already out.
    const Vec3 point = GetDriveOut().mainCamera->WorldToViewportPoint(GetNode().Position() + 0.5f * GetNode().Up());
    return point.x < 0.05f || point.x > 0.95f || point.y < 0.15f || point.y > 0.85f;
}

void Car::SetCurrentWaypointAndPosID(Waypoint& waypoint) {
    curWaypoint = waypoint;
    curPosId = waypoint.index;
}

void Car::AssignCircleMoveTween(const std::vector<Vec3>& points, bool closedPath, int loops) {
    m_MoveTween = Drive(points, closedPath, [this](int index) { OnWaypointReached(index); })
                      .SetLoops(loops)
                      .SetId(TweenIds::MOVE_CIRCLE);
}

void Car::OnWaypointChange(int waypointTravel, int totalWaypoint) {
    // The index wraps round the circle: from 18, a travel of 5 among 20 waypoints stops at 23 % 20
    // = 3.
    m_StopWaypointValue = (m_CurWaypointValue + waypointTravel) % totalWaypoint;
}

void Car::OnWaypointReached(int index) {
    // Waypoints before the stop are only driven through.
    if (index != m_StopWaypointValue)
        return;
    m_CurWaypointValue = index;
    // MoveAlongCircle has already made the target current, so this marks the new waypoint as
    // taken, and only on arrival.
    curWaypoint->isEmpty = false;
    m_MoveTween.Pause();
    SetIsMoving(false);
}

void Car::MoveAlongCircle(Waypoint& next) {
    SetIsMoving(true);
    // Frees the old waypoint, so it has to come before curWaypoint is replaced.
    curWaypoint->isEmpty = true;
    SetCurrentWaypointAndPosID(next);
    m_MoveTween.Play();
}

void Car::MoveIn(const std::vector<Vec3>& points, Waypoint& waypoint, Action done) {
    SetCurrentWaypointAndPosID(waypoint);
    // Unlike on the circle, the waypoint is taken as the drive begins.
    waypoint.isEmpty = false;
    SetIsMoving(true);
    Drive(points, false).SetId(TweenIds::MOVE_IN).OnComplete([this, done = std::move(done)] {
        SetIsMoving(false);
        Invoke(done);
    });
}

void Car::MoveOut(const std::vector<Vec3>& points, Node& newParent, Action after, Action onExit) {
    SetIsMoving(true);
    m_MoveTween.Kill();
    // It is about to leave the list by which a tap finds its car.
    onClickCar = {};
    const auto park = [this, &newParent] {
        GetNode().SetParent(newParent);
        SetActive(false);
    };
    const auto release = [this, after = std::move(after)] {
        // Runs 0.25 seconds into the drive, so whoever waits for this car or its waypoint need not
        // wait for the whole exit. The signal is called directly, and m_IsMoving stays true.
        onMovementStateChanged(*this, false);
        curWaypoint->isEmpty = true;
        Invoke(after);
    };
    Tweens::NewSequence(*this)
        .SetId(TweenIds::MOVE_OUT)
        .Append(Drive(points, false).OnComplete(park))
        .InsertCallback(0.25f, release)
        .OnUpdate([this, onExit = std::move(onExit)] {
            // Checked on each update; the flag lets onExit run only the first time.
            if (!m_IsGetOut && IsGetOut()) {
                m_IsGetOut = true;
                Invoke(onExit);
            }
        });
}

void Car::MoveHitNextCar(Car& ahead) {
    SetIsMoving(true);
    // The car ahead is captured by reference and must still exist when the hit lands.
    m_CarAnimation->MoveHitNextCar([&ahead] { ahead.OnBeHit(); }, [this] { SetIsMoving(false); });
}

void Car::OnBeHit() {
    SetIsMoving(true);
    m_CarAnimation->OnBeHit([this] { SetIsMoving(false); });
}

void Car::SetIsMoving(bool isMoving) {
    // The exchange stores the new state and returns the old one, so listeners hear only of real
    // changes.
    if (std::exchange(m_IsMoving, isMoving) != isMoving && onMovementStateChanged)
        onMovementStateChanged(*this, isMoving);
}

Tween Car::Drive(const std::vector<Vec3>& points, bool isClosed, std::function<void(int)> onWaypoint) {
    PathOptions options{
        .isCurved = true, .isClosed = isClosed, .lookAhead = 0.001f, .onWaypoint = std::move(onWaypoint)};
    // The time depends on the number of points, not on the length of the path: 12 points at a
    // velocity of 6 take 2 seconds. Points therefore need even spacing for cars to keep a like
    // speed.
    return Tweens::Path(GetNode(), points, points.size() / m_Velocity, std::move(options)).SetEase(Ease::Linear);
}

} // namespace Vorn::DriveOut
