/*
 * Carries out a car's motions as tweens and keeps its flags, its cell and its rotator link in step
 * with them. A tap starts a straight drive, which ends in a move back to a cell, in a parking
 * block or on the road round the car park. For that road, InitPath must fill the path before
 * CreateMoveOutlineTween reads it. The drives share one tween ID, so stopping one means killing
 * that ID.
 */
#include "modes/unpuzzle/objects/Car.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Contacts.h"
#include "modes/unpuzzle/objects/Rotator.h"

namespace Vorn::Unpuzzle {
namespace {

constexpr float STRAIGHT_DISTANCE = 10;
constexpr float STRAIGHT_SPEED = 8;
constexpr float OUTLINE_SPEED = 7.5f;

} // namespace

Camera& Car::MainCamera() {
    return *GetUnpuzzle().mainCamera;
}

UnpuzzleObject* Car::GetObjectAhead() const {
    return GetUnpuzzleLevel().GetObjectAt(gridPos + Step());
}

bool Car::CanDisconnectRotator() const {
    const UnpuzzleObject* ahead = GetObjectAhead();
    return !ahead || ahead->objectType == ObjectType::Empty || ahead->objectType == ObjectType::ParkingBlock;
}

bool Car::IsAbleToGetOut() const {
    // The rotator is asked only when the way ahead is barred and the car still has a link.
    return CanDisconnectRotator() || (connectRotator && connectRotator->CalculateRotationAngle(false) != 0);
}

bool Car::IsHeadingFor(const UnpuzzleObject& object) const {
    // The sign of the offset equals the step only on the lane itself. For a car facing right,
    // offset (3, 0) gives (1, 0) and matches, while (3, 1) gives (1, 1) and does not.
    return glm::sign(object.gridPos - gridPos) == Step();
}

void Car::RemoveCarLink(bool condition) {
    // The field is cleared before the rotator is told, so the car already counts as unlinked
    // during that call.
    if (connectRotator && condition)
        std::exchange(connectRotator, nullptr)->RemoveCarLink(*this);
}

void Car::OnStartMoveCar() {
    // A car that is blocked at once keeps its link, since it will not leave its cell.
    RemoveCarLink(CanDisconnectRotator());
    GetUnpuzzleLevel().Vacate(gridPos);
    Tweens::Kill(TweenGetHitID());
    hint->SetActive(false);
    isMoving = true;
}

std::pair<Vec3, float> Car::CalculateMovePath(float speed) const {
    // At speed 8 the 10 units take 1.25 s.
    return {GetNode().Position() + Vec3(carInfo->vectorCarDirection, 0) * STRAIGHT_DISTANCE, STRAIGHT_DISTANCE / speed};
}

void Car::CreateMoveTween() {
    const auto [target, duration] = CalculateMovePath(STRAIGHT_SPEED);
    Tweens::Move(GetNode(), target, duration).SetEase(Ease::Linear).SetId(TweenMoveID());
}

void Car::OnStopCarMovement() {
    isMoving = false;
    Tweens::Kill(TweenMoveID());
}

// Cars under way pass through one another, so another may have taken the cell before the object meanwhile, and even
// every cell back to the start.
GridPos Car::FindRestingCell(const UnpuzzleObject& objectGetHit) const {
    const UnpuzzleLevel& level = GetUnpuzzleLevel();
    // Walks from the object back towards the start. With the car at column 1 facing right and the
    // object at column 5, it tries 4, 3 and 2; at 1 the sign is 0 and the loop ends, as it does at
    // once when the object is right next to the car.
    for (GridPos cell = objectGetHit.gridPos - Step(); glm::sign(cell - gridPos) == Step(); cell -= Step())
        if (level.IsVacant(cell))
            return cell;

    // When no cell between will do, the nearest vacant road is taken. The start itself has
    // distance 0, so it wins if it is among them. At least one road must be vacant, or value()
    // throws.
    const auto distance = [this](GridPos cell) { return glm::length(Vec2(cell - gridPos)); };
    std::optional<GridPos> nearest;
    for (const auto& [cell, tile] : level.dictEmptyRoads)
        if (level.IsVacant(cell) && (!nearest || distance(cell) < distance(*nearest)))
            nearest = cell;
    return nearest.value();
}

void Car::MoveBackWhenCollide(const UnpuzzleObject& objectGetHit, const Action& onMoveOutGrid,
                              Action onCompleteMoveBack) {
    isMovingBack = true;
    const GridPos back = FindRestingCell(objectGetHit);
    if (back != gridPos) {
        // It has kept its link if what stood before it at the tap has driven off since.
        RemoveCarLink(true);
        Invoke(onMoveOutGrid);
    }
    UnpuzzleLevel& level = GetUnpuzzleLevel();
    // The cell is entered before the tween begins, not when the car arrives.
    level.Enter(*this, back);
    Tweens::Move(GetNode(), level.GetCellPosition(back), 0.2f)
        .SetEase(Ease::InQuad)
        .SetId(TweenMoveBackID())
        .OnComplete([this, onCompleteMoveBack] {
            // Cleared first, so that the callback finds the car at rest.
            isMovingBack = false;
            Invoke(onCompleteMoveBack);
        });
}

void Car::MoveToParkingBlock(Vec3 movePos, Action onDisappear) {
    RemoveCarLink(true);
    Tweens::Move(GetNode(), movePos, 0.1f).SetEase(Ease::Linear).SetId(TweenMoveID()).OnComplete([this, onDisappear] {
        isGetOut = true;
        SetActive(false);
        Invoke(onDisappear);
    });
}

void Car::InitPath(int startIndex, std::span<const Ref<OutlineWaypoint>> points) {
    // From here on the path is not empty, which is how the contact handlers know that the car has
    // left the straight drive.
    carInfo->path = {GetNode().Position()};
    for (const OutlineWaypoint* point : points.subspan(startIndex))
        carInfo->path.push_back(point->GetNode().Position());
}

void Car::OnStartMoveOut() {
    RemoveCarLink(true);
    isMovingOut = true;
    // This must come before CreateMoveOutlineTween, which uses the same ID; afterwards it would
    // kill the new drive.
    Tweens::Kill(TweenMoveID());
}

void Car::CreateMoveOutlineTween(Action onExit) {
    const std::vector<Vec3> movePath = carInfo->GetMovePath();
    // The points are captured by copy because the tween outlives this call. The time comes from
    // the path before its corners are cut: 15 units take 2 s.
    const auto onWaypoint = [this, movePath](int i) { HandleWaypointChange(i, movePath, OUTLINE_SPEED); };
    Tweens::Path(GetNode(), movePath, carInfo->GetPathLength() / OUTLINE_SPEED, {.onWaypoint = onWaypoint})
        .SetEase(Ease::Linear)
        .SetId(TweenMoveID())
        .OnUpdate([this, onExit] { UpdateDuringCarMovement(onExit); })
        .OnComplete([this] { FinalizeCarMovement(); });
}

void Car::HandleWaypointChange(int waypointIndex, std::span<const Vec3> movePath, float speed) {
    // At point i the car starts to turn towards the stretch from i + 1 to i + 2, one stretch
    // early. With five points the last turn can start at i = 2.
    if (waypointIndex + 2 >= std::ssize(movePath))
        return;
    // The points of a straight stretch come thick and fast; starting the turn anew at each would drag it out.
    const Vec3 direction = Normalized(movePath[waypointIndex + 2] - movePath[waypointIndex + 1]);
    if (direction == Vec3(0) || glm::distance(direction, m_TurnTarget) < 0.01f)
        return;
    m_TurnTarget = direction;
    Tweens::Kill(TweenRotateID());
    Tweens::LocalRotate(GetNode(), CarInfo::GetCarRotation(direction), 1 / speed)
        .SetEase(Ease::Linear)
        .SetId(TweenRotateID());
}

void Car::UpdateDuringCarMovement(const Action& onExit) {
    // Runs on each update of the tween. isGetOut is set before the callback, so onExit cannot run
    // twice, while the car drives on to the end of its path.
    if (isGetOut || !IsGetOut())
        return;
    isMovingOut = false;
    isGetOut = true;
    Invoke(onExit);
}

bool Car::IsGetOut() const {
    // The nose lies half a unit along the node's up axis. Only the height in the view counts, from
    // 0 at the bottom to 1 at the top.
    const float y = MainCamera().WorldToViewportPoint(GetNode().Position() + 0.5f * GetNode().Up()).y;
    return y < 0 || y > 1;
}

void Car::FinalizeCarMovement() {
    isMoving = false;
    SetActive(false);
}

void Car::Rotate(int angle, float duration) {
    isRotating = true;
    Node& node = GetNode();
    const Vec3 rest = node.LocalPosition();
    // Two half-length moves lift the car to z -0.5 and set it down at 0, while the turn inserted
    // at 0 spans both. It adds the angle to the car's local rotation to offset the parent's turn.
    Tweens::NewSequence(*this)
        .SetId(TweenRotateID())
        .Append(Tweens::LocalMove(node, {rest.x, rest.y, -0.5f}, duration / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMove(node, {rest.x, rest.y, 0}, duration / 2).SetEase(Ease::InQuad))
        .Insert(0, Tweens::LocalRotate(node, {0, 0, node.LocalEulerAngles().z + angle}, duration, RotateMode::Beyond360)
                       .SetEase(Ease::Linear))
        .OnComplete([this] { FinishRotate(); });
}

void Car::FinishRotate() {
    isRotating = false;
    const UnpuzzleLevel& level = GetUnpuzzleLevel();
    // The parent changes first, because SetCarDirection sets a local rotation, which would come
    // out askew under the turned rotator. gridPos must hold the new cell by now.
    GetNode().SetParent(*level.carsParent);
    // Turn after turn, rounding must not add up.
    GetNode().SetPosition(level.GetCellPosition(gridPos));
    carInfo->SetCarDirection(objectType);
}

} // namespace Vorn::Unpuzzle
