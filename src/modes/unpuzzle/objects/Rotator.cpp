/*
 * Carries the cars linked to a rotator clockwise about its cell when it is pressed. A tap picks an
 * angle, updates the level's object map at once, and only then plays the turn, so the map already
 * shows the final cells while the cars are still swinging. The isRotating flag spans that gap: it
 * is set before the map changes and cleared when the tween completes, and until then further taps
 * are refused. An angle of 0 means that nothing turns, yet the press still costs a move.
 */
#include "modes/unpuzzle/objects/Rotator.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"

#include <algorithm>

namespace Vorn::Unpuzzle {
namespace {

constexpr float TURN_SECONDS = 0.6f;

// A cell with no object in the map is not road here, so a turn treats it as closed.
bool IsRoad(GridPos cell) {
    const UnpuzzleObject* object = GameAccess::GetUnpuzzleLevel().GetObjectAt(cell);
    return object && object->objectType == ObjectType::Empty;
}

/// Four links turn untested, which round a rotator on the edge of a malformed level would leave the board.
bool KeepsOnTheBoard(GridPos rotator, std::span<const GridPos> linked, int angle) {
    const UnpuzzleLevel& level = GameAccess::GetUnpuzzleLevel();
    return std::ranges::all_of(linked, [&](GridPos cell) {
        const GridPos target = TurnCell(cell, rotator, angle);
        return level.GetObjectAt(target) || level.dictEmptyRoads.contains(target);
    });
}

// Null both when nothing blocks the turn and when the blocking cell holds no object, so callers
// must test it.
UnpuzzleObject* GetBlocker(const Turn& turn) {
    return turn.blockedAt ? GameAccess::GetUnpuzzleLevel().GetObjectAt(*turn.blockedAt) : nullptr;
}

} // namespace

// The length is worked out on enabling, so the direction must be set before the arm is switched
// on.
void LinkArm::OnEnable() {
    GetNode().SetLocalScale({Stretch(), 1, 1});
}

void Rotator::Init() {
    for (Car* car : listCarsConnect) {
        for (LinkArm* arm : listLinkArms) {
            // Directions are offsets from before any turn, so this match only works while the cars
            // stand where the level put them. With the rotator at (3, 3), a car at (4, 4) lights
            // the arm whose direction is (1, 1).
            if (arm->direction == car->gridPos - gridPos) {
                arm->car = car;
                arm->SetActive(true);
            }
        }
    }
}

void Rotator::OnTap() {
    if (!IsClickable())
        return;
    GamePlay().TutorialCarClick(m_TutorialLevel, EventList::GamePlay::UNPUZZLE_CAR_MOVE);
    Rotate();
    UpdateDisplay();
}

bool Rotator::IsClickable() const {
    // A linked car that is bouncing off its neighbour cannot be carried as well.
    const auto isBusy = [](const Car* car) { return !car->IsOnCell() || car->isMovingBack || car->isRotating; };
    return !isRotating && GetUnpuzzleLevel().numberOfMoves > 0 && GamePlay().IsPlaying() &&
           std::ranges::none_of(listCarsConnect, isBusy);
}

void Rotator::Rotate() {
    const int angle = CalculateRotationAngle(true);
    // Runs before the early return, because a rotator without cars still hops at angle 0.
    AnimButton(TURN_SECONDS, angle);
    if (angle == 0)
        return;
    isRotating = true;
    UpdateCarGridPos(angle);
    AnimateRotate(TURN_SECONDS, angle);
}

void Rotator::UpdateDisplay() {
    hint->SetActive(false);
    UnpuzzleCarsController::AddMoves(-1);
    // IsClickable demands at least one move before a press, so the count comes down to exactly 0
    // and cannot skip it.
    if (GetUnpuzzleLevel().numberOfMoves == 0)
        UnpuzzleCarsController::Lose(LoseType::OutOfMoves);
}

std::vector<GridPos> Rotator::GetLinkedCells() const {
    std::vector<GridPos> cells;
    for (const Car* car : listCarsConnect)
        cells.push_back(car->gridPos);
    return cells;
}

int Rotator::CalculateRotationAngle(bool blink) const {
    const std::vector<GridPos> linked = GetLinkedCells();
    const Turn turn = ChooseTurn(gridPos, linked, IsRoad);
    if (UnpuzzleObject* blocker = GetBlocker(turn); blocker && blink)
        blocker->Blink();
    return KeepsOnTheBoard(gridPos, linked, turn.angle) ? turn.angle : 0;
}

// Unlike CalculateRotationAngle, this tries only the caller's angles, makes nothing blink and
// leaves out the check against the board's edge.
std::pair<int, UnpuzzleObject*> Rotator::CalculateAngle(std::span<const int> possibleAngles) const {
    const Turn turn = FindFittingTurn(gridPos, GetLinkedCells(), IsRoad, possibleAngles);
    return {turn.angle, GetBlocker(turn)};
}

GridPos Rotator::CalculateNextGridPosition(const UnpuzzleObject& unpuzzleObject, int angle) const {
    return TurnCell(unpuzzleObject.gridPos, gridPos, angle);
}

void Rotator::UpdateCarGridPos(int angle) {
    UnpuzzleLevel& level = GetUnpuzzleLevel();
    // A shake ends on a local position, so it must end before the parent changes.
    Tweens::Kill(TweenGetHitID());
    for (Car* car : listCarsConnect) {
        Tweens::Kill(car->TweenGetHitID());
        // As children of the rotator's node, the cars are carried round by the one tween that
        // turns it.
        car->GetNode().SetParent(GetNode());
        level.Vacate(car->gridPos);
    }
    // Needs its own pass after all the cars have left. With two cars a quarter turn apart, the
    // first may enter the cell that the second is leaving, and vacating that cell afterwards would
    // wipe out the newcomer.
    for (Car* car : listCarsConnect)
        level.Enter(*car, CalculateNextGridPosition(*car, angle));
}

void Rotator::AnimateRotate(float duration, int angle) {
    // A positive angle lowers z, which is clockwise: from 0, a turn of 90 ends at -90.
    Tweens::LocalRotate(GetNode(), {0, 0, GetNode().LocalEulerAngles().z - angle}, duration, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetId(TweenRotateID())
        .OnComplete([this] { isRotating = false; });
    for (Car* car : listCarsConnect)
        car->Rotate(angle, duration);
}

void Rotator::AnimButton(float duration, int angle) {
    // A blocked turn leaves the knob still, and the blinking car is the only answer to the press.
    if (angle == 0 && !listCarsConnect.empty())
        return;
    Tweens::NewSequence(*this)
        .SetId(TweenRotateID())
        .Append(Tweens::LocalMoveY(*button, 3, duration / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMoveY(*button, 0, duration / 2).SetEase(Ease::InQuad));
}

void Rotator::RemoveCarLink(const Car& car) {
    for (LinkArm* arm : listLinkArms) {
        // Found by the stored car and not by direction, which no longer matches the car's cell
        // after a turn.
        if (arm->car == &car) {
            arm->car = nullptr;
            arm->SetActive(false);
        }
    }
    // From here on the car is neither carried by a turn nor able to hold up a press by being busy.
    std::erase(listCarsConnect, &car);
}

} // namespace Vorn::Unpuzzle
