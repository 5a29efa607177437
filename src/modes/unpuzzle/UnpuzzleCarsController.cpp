/*
 * Takes a tapped car from its start to the verdict on the level. StartMoveCar spends a move and
 * sets the car driving; the drive then ends in one of the two StopMoveCar overloads or goes on in
 * StartMoveCarOutline. These paths count the hidden cars down when a cell has been left and lead
 * to Judge, which raises the win or loss event. If play is halted, Judge only notes that a verdict
 * is owed, and Update asks again each frame.
 */
#include "modes/unpuzzle/UnpuzzleCarsController.h"

#include "core/flow/GamePlayGroup.h"
#include "core/random/RandomUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/rules/BoardEffects.h"
#include "zoomjam/rules/HelicopterFlight.h"

#include <algorithm>

namespace Vorn::Unpuzzle {

Camera& UnpuzzleCarsController::MainCamera() {
    return Car::MainCamera();
}

const std::vector<Ref<Car>>& UnpuzzleCarsController::ListCars() {
    return GetUnpuzzleLevel().listCars;
}

bool UnpuzzleCarsController::IsVisible(const Node& node) {
    const Vec2 point = MainCamera().WorldToViewportPoint(node.Position());
    return node.IsActiveInHierarchy() && point == glm::clamp(point, 0.f, 1.f);
}

bool UnpuzzleCarsController::IsAnyCarLeft() {
    return !std::ranges::all_of(ListCars(), &Car::isGetOut);
}

// A car that is rolling onto a parking block, or waits for the helicopter, needs no further move.
bool UnpuzzleCarsController::IsAnyCarWaiting() {
    return std::ranges::any_of(ListCars(), [](const Car* car) { return car->IsOnCell() && IsVisible(car->GetNode()); });
}

// AddMoves sets no lower limit, so the test of the moves here is what keeps a start from taking
// the count below 0.
bool UnpuzzleCarsController::CanStartMoveCar(const Car& car) {
    return car.IsOnCell() && !car.isHidden && !car.isRotating && !car.isMovingBack &&
           GetUnpuzzleLevel().numberOfMoves > 0 && GamePlay().IsPlaying();
}

// Blinks the obstacle as well as testing for it, so StartMoveCar asks this second, and only for a
// car that could otherwise start.
bool UnpuzzleCarsController::IsObjectAheadRotating(const Car& car) {
    UnpuzzleObject* ahead = car.GetObjectAhead();
    if (!ahead || !ahead->isRotating)
        return false;
    ahead->Blink();
    return true;
}

void UnpuzzleCarsController::StartMoveCar(Car& car) {
    if (!CanStartMoveCar(car) || IsObjectAheadRotating(car))
        return;
    GamePlay().TutorialCarClick(m_ListTutorialLevel, EventList::GamePlay::UNPUZZLE_CAR_MOVE);
    UpdateUIOnStartCar();
    car.OnStartMoveCar();
    car.CreateMoveTween();
}

void UnpuzzleCarsController::StopMoveCar(Car& car, UnpuzzleObject& objectGetHit, Vec3 hitPos) {
    if (!car.isMoving)
        return;
    car.OnStopCarMovement();
    HandleCollisionEffect(hitPos);
    // RemoveRandomCar may mark the car as out while it is still backing; the verdict then falls to
    // the helicopter's callback.
    const auto onStanding = [this, &car] {
        if (!car.isGetOut)
            Judge();
    };
    car.MoveBackWhenCollide(
        objectGetHit, [this] { UpdateHiddenCars(); }, onStanding);
    objectGetHit.Shake();
}

void UnpuzzleCarsController::StopMoveCar(Car& car, Vec3 movePos) {
    if (!car.isMoving)
        return;
    car.OnStopCarMovement();
    car.MoveToParkingBlock(movePos, [this, movePos] {
        // The count goes first: a car it reveals may still have a way out, and Judge would
        // otherwise find the board stuck.
        UpdateHiddenCars();
        HandleCarExitParkingBlock(movePos);
        Judge();
    });
}

void UnpuzzleCarsController::StartMoveCarOutline(Car& car, int startIndex,
                                                 std::span<const Ref<OutlineWaypoint>> points) {
    car.InitPath(startIndex, points);
    car.OnStartMoveOut();
    car.CreateMoveOutlineTween([this, &car] { HandleCarExit(car); });
    UpdateHiddenCars();
    UpdateUIOnStartMoveCarOut();
    UpdateBarrierDisplay(90);
}

void UnpuzzleCarsController::HandleCarExit(const Car& car) {
    HandleCarExitParticle(car);
    // The barrier stays up while another car is on its way out. This car's own flag must be down
    // by now, or it would hold the barrier up itself.
    if (std::ranges::none_of(ListCars(), &Car::isMovingOut))
        UpdateBarrierDisplay(0);
    Judge();
}

void UnpuzzleCarsController::OnSpawnLevel() {
    m_IsVerdictOwed = false;
    UI().GetScreenInGame()->SetMovesLeft(GetUnpuzzleLevel().numberOfMoves);
}

void UnpuzzleCarsController::Update() {
    // With no cars IsAnyCarLeft is false, so judging a cleared board would count as a win.
    if (m_IsVerdictOwed && !ListCars().empty())
        Judge();
}

// The flag is worked out afresh before the early return, so the call that finds play running again
// also clears it. A level already won owes nothing.
void UnpuzzleCarsController::Judge() {
    // Cars drive on under a popup, which must not leave the player with an empty board and no win.
    m_IsVerdictOwed = !GamePlay().IsPlaying() && !GamePlay().IsWin();
    if (!GamePlay().IsPlaying())
        return;
    if (IsAnyCarLeft())
        CheckLoseCondition();
    else
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

void UnpuzzleCarsController::UpdateUIOnStartMoveCarOut() {
    // A car on its straight drive may yet come to rest, and then the helpers are wanted again.
    const auto isDriving = [](const Car* car) { return car->isMoving && car->carInfo->path.empty(); };
    if (!IsAnyCarWaiting() && std::ranges::none_of(ListCars(), isDriving))
        UI().GetScreenInGame()->SetBtnHelperInteractable(false);
}

void UnpuzzleCarsController::UpdateBarrierDisplay(float angle) {
    Tweens::Kill(UnpuzzleLevel::BARRIER_ROTATE_ID);
    for (Node* arm : GetUnpuzzleLevel().barriers) {
        // The sign flips on each pass, so the two arms turn opposite ways: 90 gives -90 for the
        // first and 90 for the second.
        angle = -angle;
        Tweens::LocalRotate(*arm, Vec3(0, 0, angle), 0.5f).SetId(UnpuzzleLevel::BARRIER_ROTATE_ID);
    }
}

void UnpuzzleCarsController::UpdateHiddenCars() {
    for (Car* car : ListCars()) {
        if (!car->isHidden)
            continue;
        // The callback borrows the loop's variable by reference, so it has to run within this call
        // and must not be kept.
        car->carInfo->OnStartMoveCarWhileHidden([&] {
            car->isHidden = false;
            HandleCarRevealParticle(car->GetNode().Position());
        });
    }
}

void UnpuzzleCarsController::CheckLoseCondition() {
    // Tested before the blocked board, so that a level which is both raises one loss, as out of
    // moves.
    if (IsAnyCarWaiting() && GetUnpuzzleLevel().numberOfMoves == 0)
        return Lose(LoseType::OutOfMoves);
    if (CheckIfAllCarIsBlocked()) {
        BlinkAllCarWhenStuck();
        Lose(LoseType::Stuck);
    }
}

// Without the first test a cleared board would pass as stuck, since none_of also holds when every
// car is out. Two blocked cars and a hidden one are stuck, as no car is left to count the hidden
// one down.
bool UnpuzzleCarsController::CheckIfAllCarIsBlocked() {
    // A car under way may still count a hidden one down, and the check is made again when it arrives.
    return IsAnyCarLeft() && std::ranges::none_of(ListCars(), [](const Car* car) {
               return !car->isGetOut && !car->isHidden && (!car->IsOnCell() || car->IsAbleToGetOut());
           });
}

void UnpuzzleCarsController::BlinkAllCarWhenStuck() {
    int turn = 0;
    for (Car* car : ListCars())
        if (car->IsOnCell() && !car->isHidden)
            car->carSkin->Blink(0.1f * turn++);
}

void UnpuzzleCarsController::Lose(LoseType loseType) {
    UI().GetScreenLevelLose()->SetGameOverType(loseType);
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
}

// A car with a rotator goes in twice, so beside one without it is drawn two times in three.
// Rotators are considered only if no car qualifies, and the first that can turn fills the list and
// shuts out the rest.
bool UnpuzzleCarsController::ShowHint() {
    std::vector<Node*> hints;
    for (Car* car : ListCars())
        if (car->IsOnCell() && !car->isHidden && car->CanDisconnectRotator())
            hints.insert(hints.end(), car->connectRotator ? 2 : 1, car->hint);
    for (Rotator* rotator : GetUnpuzzleLevel().listRotators)
        if (hints.empty() && rotator->CalculateRotationAngle(false) != 0)
            hints.push_back(rotator->hint);
    if (!hints.empty())
        RandomUtils::Sample(hints)->SetActive(true);
    return !hints.empty();
}

bool UnpuzzleCarsController::RemoveRandomCar() {
    std::vector<Ref<Car>> standing = ListCars();
    std::erase_if(standing, [](const Car* car) { return !car->IsOnCell(); });
    if (standing.empty())
        return false;

    UnpuzzleLevel& level = GetUnpuzzleLevel();
    Car& car = *RandomUtils::Sample(standing);
    car.isGetOut = true;
    car.RemoveCarLink(true);
    car.hint->SetActive(false);
    // The cell is free before the helicopter comes, but gridPos is kept, because the flight still
    // needs its position.
    level.Vacate(car.gridPos);
    UpdateHiddenCars();
    const bool wasLast = !IsAnyCarLeft();
    if (wasLast)
        UI().GetScreenInGame()->SetBtnHelperInteractable(false);

    // The last car's win waits for its flight, and for any other helicopter that is still active.
    const auto onGone = [this, &level, wasLast] {
        if (wasLast && std::ranges::none_of(level.helicopterList, &Node::IsActiveSelf))
            Judge();
    };
    // By the time the helicopter arrives, a car that is backing or turning has reached its cell.
    Zoomjam::FlyOffWith(level.SpawnHelicopter(), car.GetNode(), level.GetCellPosition(car.gridPos), MainCamera(),
                        onGone)
        .SetId(car.TweenRemoveID());
    return true;
}

void UnpuzzleCarsController::AddMoves(int moves) {
    UI().GetScreenInGame()->SetMovesLeft(GetUnpuzzleLevel().numberOfMoves += moves);
}

void UnpuzzleCarsController::HandleParticleEffect(const Template<>& particle, Vec3 pos) {
    Zoomjam::BoardEffects::ShowBriefly(particle, Node::Root(), [pos](Vec3) { return pos; });
}

void UnpuzzleCarsController::HandleCarExitParticle(const Car& car) const {
    Zoomjam::BoardEffects::ShowExit(m_TemplateCarOutParticle, Node::Root(), car.GetNode());
}

} // namespace Vorn::Unpuzzle
