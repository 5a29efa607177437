/*
 * Turns taps into moves and exits into the level's outcome. A tap picks the nearest vehicle that
 * may start; StartMoveCar spends a move, breaks neighbouring blind boxes, deals with the barriers
 * and starts the drive. When the drive is done, HandleCarExit decides between waiting trains, the
 * rescue car, a win and a loss. OnSpawnLevel must run first for each board, as it resets the move
 * count and the lock that CanStartMoveCar checks.
 */
#include "zoomjam/rules/CarsController.h"

#include "core/audio/AudioController.h"
#include "core/flow/GamePlayGroup.h"
#include "core/haptics/HapticController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/rules/BoardEffects.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarBlindBox.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarSkin.h"

#include <algorithm>
#include <limits>

namespace Vorn::Zoomjam {
namespace {

constexpr int SPARE_MOVES = 5;
// Stands for no limit, so nothing may be added on top of it; AddMoves sees to that.
constexpr int UNLIMITED_MOVES = std::numeric_limits<int>::max();
/// How far from a vehicle's body a tap still starts it.
constexpr float TAP_REACH = 0.2f;
constexpr float TIME_BOX_SECONDS = 10;
/// How long the last trains have to pass before the level is won.
constexpr float TRAIN_WIN_DELAY = 1;

} // namespace

bool CarsController::Has(ZoomjamElement element) {
    return ZoomjamElements().Contains(element);
}

void CarsController::OnSpawnLevel() {
    const int cars = static_cast<int>(ListCar().size());
    // With the limit on, 8 vehicles give 13 moves.
    m_NumberMove = m_NumberMoveMax = GetGame().isHaveOutOfMove ? cars + SPARE_MOVES : UNLIMITED_MOVES;
    UI().GetScreenInGame()->SetMovesLeft(m_NumberMove);
    m_IsLockMove = false;
    m_ListResetObject.clear();
}

void CarsController::Update() {
    if (Input::PointerDown() && GamePlay().IsPlaying() && UI().GetScreenInGame()->TakesBoardTap())
        TryMoveNearestCar();
}

void CarsController::TryMoveNearestCar() {
    const NearestCar nearest = GetNearestCar(GetWorldPositionOfMouse());
    // Compares squares, 0.04 here, which saves a root. The vehicle is null when none can start.
    if (nearest.car && nearest.sqrDistance <= TAP_REACH * TAP_REACH)
        StartMoveCar(*nearest.car);
}

Vec3 CarsController::GetWorldPositionOfMouse() {
    const Ray ray = MainCamera().ScreenPointToRay(Input::PointerPosition());
    // Finds where the ray meets z = 0: from z = -10 with a direction of 0.5 in z, that is at 20.
    // The ray must not run parallel to the board.
    return ray.At(-ray.origin.z / ray.direction.z);
}

CarsController::NearestCar CarsController::GetNearestCar(Vec3 position) const {
    NearestCar nearest{nullptr, std::numeric_limits<float>::max()};
    for (Car* car : ListCar()) {
        // Skipped before measuring, so a vehicle that cannot start never takes the tap from one
        // that can.
        if (!CanStartMoveCar(*car))
            continue;
        // Depth is dropped, and a point inside the bounds has distance zero. On a tie the first
        // vehicle in the list stays.
        const Vec2 offset = car->carSkin->GetBoxCollider().WorldBounds().ClosestPoint(position) - position;
        if (const float sqrDistance = glm::dot(offset, offset); sqrDistance < nearest.sqrDistance)
            nearest = {car, sqrDistance};
    }
    return nearest;
}

bool CarsController::CanStartMoveCar(const Car& car) const {
    return !car.isMoving && !car.isGetOut && !m_IsLockMove && m_NumberMove > 0 && !car.carInfo->IsBlind();
}

void CarsController::StartMoveCar(Car& car) {
    GamePlay().TutorialCarClick(m_ListLevelTutorial, EventList::GamePlay::ZOOMJAM_CAR_MOVE);
    car.OnStartMoveCar();
    const Cars listBlindCar = ReleaseBlindCarNearby(car);
    CheckCarWillMeetBarrier(car);
    UpdateUIForCarMovement();
    HandleCarMoveFX();
    // The list is captured by value because the callback runs after this method has returned.
    // Boxes break at the start of the drive, but their vehicles are marked as free only at its
    // end.
    car.CreateMovementTween([this, &car, listBlindCar] {
        MarkCarUnBlind(listBlindCar);
        HandleCarExit(car);
    });
}

CarsController::Cars CarsController::ReleaseBlindCarNearby(const Car& car) {
    if (!Has(ZoomjamElement::Blind))
        return {};
    const Cells adjacent = car.GetAdjacentGrids(1);
    Cars released;
    for (Car* other : ListCar()) {
        // One shared cell is enough to make a vehicle a neighbour.
        const bool isNeighbour = std::ranges::find_first_of(adjacent, other->listGridOverlap) != adjacent.end();
        if (isNeighbour && !other->isGetOut && other->carInfo->IsBlind()) {
            other->carInfo->blindBox->TriggerBreakAnim();
            released.push_back(other);
        }
    }
    return released;
}

void CarsController::MarkCarUnBlind(const Cars& listBlindCar) {
    for (const Ref<Car>& car : listBlindCar)
        car->carInfo->SetIsHaveBlindBox(false);
}

void CarsController::CheckCarWillMeetBarrier(Car& car) {
    if (!Has(ZoomjamElement::Barrier))
        return;
    // With a barrier on the way the switch is left to the moment of passing; otherwise the start
    // of the drive itself switches them all.
    if (IsPathMeetBarrier(car, false))
        car.isWaitPassBarrier = true;
    else
        ToggleAllBarrier();
}

void CarsController::ToggleAllBarrier() {
    for (Barrier* barrier : ListBarrier())
        barrier->ToggleOpenClose();
    if (GetNotMovingCarCount() > 0)
        UI().GetScreenInGame()->ShowHintBarrier(IsCanHintCarWithBarrier());
}

void CarsController::UpdateUIForCarMovement() {
    ScreenInGame& screen = *UI().GetScreenInGame();
    // The move is spent before it is shown, so 13 becomes 12 on the screen.
    screen.SetMovesLeft(--m_NumberMove);
    if (!IsAnyHintShowing())
        screen.SetHintHelperInteractable(true);
    if (GetNotMovingCarCount() == 0)
        screen.SetBtnHelperInteractable(false);
}

void CarsController::HandleCarMoveFX() {
    GetAudioController().PlayExpandableAudio(EventList::Audio::CAR_MOVE);
    GetHapticController().PlayHaptic(EventList::Haptic::CAR_MOVE, 0);
}

void CarsController::AddMoves(int addMove) {
    // Adds only what still fits: 3 below the maximum, adding 5 gives 3, and an unlimited count
    // stays as it is.
    m_NumberMove += std::min(addMove, UNLIMITED_MOVES - m_NumberMove);
    UI().GetScreenInGame()->SetMovesLeft(m_NumberMove);
}

void CarsController::HandleCarExit(Car& car) {
    // Counted once, so the check for trains and the one for a win judge the same number.
    const int countCarIn = GetCountCarIn();
    HandleCarExitTimer(car);
    BoardEffects::HandleCarExitParticle(car);
    // Trains come first, as their delayed win replaces the immediate one. A rescue car also ends
    // the matter here, so its board is not lost by running out of moves on an exit.
    if (HandleTrainOnLevelWin(countCarIn) || HandleRescueCarPathFinding())
        return;
    if (countCarIn == 0)
        RaiseWin();
    else if (IsOutOfMoves())
        RaiseLose(LoseType::OutOfMoves);
}

bool CarsController::IsOutOfMoves() const {
    // Having no moves left is no loss while every remaining vehicle is already driving, since
    // those can still clear the board.
    return GetGame().isHaveOutOfMove && m_NumberMove == 0 && GetNotMovingCarCount() > 0;
}

void CarsController::HandleCarExitTimer(Car& car) {
    if (car.carInfo->IsHaveTimeBox())
        UI().GetScreenInGame()->AddCountdownTime(car.GetNode(), TIME_BOX_SECONDS);
}

bool CarsController::HandleTrainOnLevelWin(int countCarIn) {
    if (countCarIn != 0)
        return false;
    bool isAnyWaiting = false;
    for (Train* train : ListTrain()) {
        // A train already under way is left to finish; the others are sent at once and hold back
        // the win.
        if (!train->isMoving) {
            train->OnLevelWin();
            isAnyWaiting = true;
        }
    }
    // The delay hangs on the level's object, and RaiseWin checks again when it fires whether the
    // game is over.
    if (isAnyWaiting)
        Tweens::Delay(GetZoomjamLevel().LevelObject(), TRAIN_WIN_DELAY, RaiseWin);
    return isAnyWaiting;
}

bool CarsController::HandleRescueCarPathFinding() {
    RescueCar* rescueCar = GetRescueCar();
    if (rescueCar && !rescueCar->foundMovePath)
        rescueCar->TryFindPossiblePath([this] { OnDetectedRescuePath(); }, OnReachRescueDestination);
    // True whenever there is a rescue car, even if no path was found; the search is tried again at
    // the next exit.
    return rescueCar != nullptr;
}

void CarsController::OnDetectedRescuePath() {
    EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
    UI().GetScreenInGame()->SetBtnHelperInteractable(false);
    // From here on CanStartMoveCar refuses every vehicle, and those still driving are stopped so
    // that none crosses the found path.
    m_IsLockMove = true;
    StopDrivingCars();
}

CarsController::Cars CarsController::StopDrivingCars() {
    Cars stopped;
    for (Car* car : ListCar()) {
        // Vehicles that have already left play are passed over, and the result lists just those
        // halted here.
        if (car->isMoving && !car->isGetOut) {
            car->OnStopCarMovement(TRAIL_LINGER);
            stopped.push_back(car);
        }
    }
    return stopped;
}

void CarsController::RaiseWin() {
    if (!GamePlay().IsGameOver())
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

void CarsController::RaiseLose(LoseType loseType) {
    if (GamePlay().IsGameOver())
        return;
    // The reason is set before the event, so it is in place when listeners react.
    UI().GetScreenLevelLose()->SetGameOverType(loseType);
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
}

} // namespace Vorn::Zoomjam
