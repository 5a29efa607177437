/*
 * Takes a car's crash from the contact to a lost level or a recovered board. The handlers for the
 * different things a car can hit give HandleCollision a lose type, a tracking name and an effect;
 * it locks moves, stops the car and leaves the outcome to CollisionConsequence. When
 * LivesCollision takes the crash, the board recovers through SetContinue after a delay; otherwise
 * FreezeBoard stops the traffic and the lose follows. m_IsLockMove marks a crash that is still
 * being settled, and m_ListResetObject gathers the objects that SetContinue puts back. StopMoveCar
 * and FinishCollision deal with two cars in separate steps instead.
 */
#include "core/audio/AudioController.h"
#include "core/flow/GamePlayGroup.h"
#include "core/haptics/HapticController.h"
#include "engine/tween/Tweens.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/rules/BoardEffects.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarBlindBox.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

/// How long a crash is shown before the level is lost or the board recovers.
constexpr float CRASH_SECONDS = 0.5f;
constexpr float PEDESTRIAN_RECOVERY_SECONDS = 1;
constexpr Vec3 ON_THE_BLADE{0, 0.6f, 0};

// The haptic alone, for bumps that should make no sound here: a bulldozer taking an obstacle, and
// StopMoveCar.
void HandleCollisionFX() {
    GameAccess::GetHapticController().PlayHaptic(EventList::Haptic::CAR_CRASH, 0);
}

void HandleCollisionFX(LoseType loseType) {
    Settings::AudioController& audio = GameAccess::GetAudioController();
    if (loseType == LoseType::DontHitPedestrian)
        audio.PlayAudio(EventList::Audio::PEDESTRIAN_CRASH, false);
    else
        audio.AddJob({Settings::AudioAction::Start, EventList::Audio::CAR_CRASH});
    HandleCollisionFX();
}

void PushLoseRecord(const Car& car, std::string_view collisionType) {
    GameAccess::Services().PushEvent(
        TrackingEvent::ShowScreenLose(std::string(collisionType), car.carInfo->moveDirection));
}

} // namespace

// Only a moving car can be the one that crashes; a contact reported for a standing car is ignored.
void CarsController::HandleCarCollision(Car& car, Car& carGetHit, Vec3 hitPos) {
    if (!car.isMoving)
        return;
    HandleCollision(car, carGetHit, LoseType::CarCrash, "collision", [&] {
        carGetHit.OnStopCarMovement(0);
        BoardEffects::HandleCollisionEffect(hitPos);
        car.PerformHitReaction(carGetHit);
    });
}

void CarsController::HandleCarHitBarrier(Car& car, Barrier& barrier) {
    const bool isTimed = GetGame().barrierVersion == 2;
    HandleCollision(car, barrier, isTimed ? LoseType::CarCrashBarrierV2 : LoseType::CarCrash,
                    isTimed ? "barrier_timer" : "barrier", [&] { BoardEffects::SpawnParticleExplode(car); });
}

void CarsController::HandleCarHitObstacle(Car& car, Obstacle& obstacle) {
    HandleCollision(car, obstacle, LoseType::CarCrash, "collision", [&] { BoardEffects::SpawnParticleExplode(car); });
}

void CarsController::HandleCarHitPedestrian(Car& car, Pedestrian& pedestrian) {
    HandleCollision(car, pedestrian, LoseType::DontHitPedestrian, "passers", [&] {
        pedestrian.OnStopMovement(car.GetNode().Up());
        BoardEffects::HandleCollisionEffect(pedestrian.GetNode().Position());
    });
}

void CarsController::HandleCarHitTrain(Car& car, Train& train) {
    HandleCollision(car, train, LoseType::TrainCrash, "train", [&] { BoardEffects::SpawnParticleExplode(car); });
}

// Not a crash: moves stay unlocked and nothing is lost. The parent is set first because the
// position is local to the car. Setting isGetOut takes the obstacle out of IsPathClear's test and
// keeps SetContinue from putting it back on the road.
void CarsController::BulldozerHitObstacle(Car& car, Obstacle& obstacle) {
    HandleCollisionFX();
    obstacle.GetNode().SetParent(car.GetNode());
    obstacle.GetNode().SetLocalPosition(ON_THE_BLADE);
    obstacle.isGetOut = true;
    car.obstacles.push_back(obstacle);
}

void CarsController::HandleCollision(Car& car, ZoomjamObject& collisionObject, LoseType loseType,
                                     std::string_view collisionType, const Action& customCollisionLogic) {
    // Tested before the lock is set, so only the first crash under a lock is tracked and pauses
    // the timer. A further one still stops its car, shows its effect and has its consequence.
    if (!m_IsLockMove) {
        PushLoseRecord(car, collisionType);
        EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
    }
    m_IsLockMove = true;
    car.OnStopCarMovement(TRAIL_LINGER);
    HandleCollisionFX(loseType);
    Invoke(customCollisionLogic);
    CollisionConsequence(car, collisionObject, loseType);
}

void CarsController::CollisionConsequence(Car& car, ZoomjamObject& collisionObject, LoseType loseType) {
    if (!LivesCollision(car, collisionObject, loseType))
        ShowCarCrashLose(car, collisionObject, loseType, CRASH_SECONDS);
}

// Returns false without lives, which sends CollisionConsequence on to the lose; otherwise the
// answer comes from OnLivesCollision, which is handed the recovery as an action.
bool CarsController::LivesCollision(Car& car, ZoomjamObject& collisionObject, LoseType loseType) {
    if (!ZoomjamData::HasLives())
        return false;
    BoardEffects::HandleLivesLostEffect(car);
    return GetZoomjamData().OnLivesCollision([&] {
        AddToListResetObject(car, collisionObject);
        // A hit pedestrian is shown for 1 second before the board recovers, any other crash for
        // 0.5.
        const float delay = loseType == LoseType::DontHitPedestrian ? PEDESTRIAN_RECOVERY_SECONDS : CRASH_SECONDS;
        // Another crash may take the last life meanwhile; the board then stays as it is until the player continues.
        Tweens::Delay(collisionObject, delay, [this] {
            if (GetZoomjamData().remainingLives > 0)
                SetContinue();
        }).SetId(collisionObject.TweenGetHitID());
    });
}

// Freezes the board at once but raises the lose only after the delay. The car is captured by
// reference, so it has to outlive that delay, and m_IsLockMove must still be set when it ends.
void CarsController::ShowCarCrashLose(Car& car, ZoomjamObject& objGetHit, LoseType loseType, float delay) {
    AddToListResetObject(car, objGetHit);
    FreezeBoard(loseType);
    Tweens::Delay(objGetHit, delay, [this, &car, loseType] {
        // A train goes on crashing vehicles behind the lose screen, and the player may have continued since.
        if (!m_IsLockMove)
            return;
        BoardEffects::SpawnCarDeadSmoke(car);
        if (!GamePlay().IsGameOver())
            GetZoomjam().ZoomIn(car);
        RaiseLose(loseType);
    }).SetId(objGetHit.TweenGetHitID());
}

// Stops what still moves and lists it, so that SetContinue can put it back if the player goes on.
void CarsController::FreezeBoard(LoseType loseType) {
    if (Has(ZoomjamElement::BarrierV2)) {
        for (Barrier* barrier : ListBarrier()) {
            barrier->OnStopToggle();
            AddToListResetObject(*barrier);
        }
    }
    for (Train* train : ListTrain()) {
        // After a train crash the trains run on, so they are neither stopped nor listed here;
        // ShowCarCrashLose has already listed the one that was hit.
        if (train->isMoving && loseType != LoseType::TrainCrash) {
            train->OnStopMovement();
            AddToListResetObject(*train);
        }
    }
    for (Car* car : StopDrivingCars())
        AddToListResetObject(*car);
    for (Pedestrian* pedestrian : ListPedestrian()) {
        if (pedestrian->isMoving) {
            pedestrian->OnStopMovement();
            AddToListResetObject(*pedestrian);
        }
    }
}

void CarsController::StopMoveCar(Car& car, Car& carGetHit, Vec3 hitPos) {
    car.OnStopCarMovement(TRAIL_LINGER);
    carGetHit.OnStopCarMovement(0);
    m_IsLockMove = true;
    HandleCollisionFX();
    BoardEffects::HandleCollisionEffect(hitPos);
}

// Settles the crash that StopMoveCar began. The lock must still be set here, because the delayed
// part of ShowCarCrashLose gives up without it. If the level is not lost this way, both cars are
// listed for a later reset and moves are unlocked, unless none are left.
void CarsController::FinishCollision(Car& car, Car& carGetHit) {
    if (!GamePlay().IsGameOver())
        PushLoseRecord(car, "collision");
    if (GetGame().isCarCrashLose && m_NumberMove > 0)
        return ShowCarCrashLose(car, carGetHit, LoseType::CarCrash, 0);
    AddToListResetObject(car, carGetHit);
    m_IsLockMove = false;
    if (IsOutOfMoves())
        RaiseLose(LoseType::OutOfMoves);
}

// Compares addresses, so an object caught in several crashes is listed, and later reset, once.
void CarsController::AddToListResetObject(ZoomjamObject& object) {
    if (std::ranges::none_of(m_ListResetObject, [&](const ZoomjamObject* listed) { return listed == &object; }))
        m_ListResetObject.push_back(object);
}

void CarsController::AddToListResetObject(ZoomjamObject& obj1, ZoomjamObject& obj2) {
    AddToListResetObject(obj1);
    AddToListResetObject(obj2);
}

void CarsController::SetContinue() {
    m_IsLockMove = false;
    // The crashed move switched the barriers, unless it ended at one.
    const auto isBarrier = [](const ZoomjamObject* object) { return object && object->IsBarrier(); };
    // Has to read the list before the loop below empties it.
    if (Has(ZoomjamElement::Barrier) && std::ranges::none_of(m_ListResetObject, isBarrier))
        ToggleAllBarrier();
    for (Car* car : ListCar())
        if (!car->isGetOut && car->carInfo->IsHaveBlindBox())
            car->carInfo->blindBox->PutOnBlindBox();
    // The exchange empties the member before the loop starts, so anything listed during a reset
    // goes into the fresh list and cannot disturb the iteration. Objects that have left the board
    // since the crash stay away.
    for (ZoomjamObject* object : std::exchange(m_ListResetObject, {}))
        if (object && !object->isGetOut)
            object->ResetTransform();
    BoardEffects::KillCarDeadSmoke();

    UI().GetScreenInGame()->SetBtnHelperInteractable(true);
    // The line above enables the helper buttons, so the hint button is switched off again while a
    // hint is still showing.
    if (IsAnyHintShowing())
        UI().GetScreenInGame()->SetHintHelperInteractable(false);
    EventController::Notify(EventList::GamePlay::RESUME_TIMER);
    if (IsCleared())
        Tweens::Delay(GetZoomjamLevel().LevelObject(), CRASH_SECONDS, RaiseWin);
}

// With a rescue car, its arrival alone decides. Otherwise no car may be left in, and a board
// without any cars does not count as cleared.
bool CarsController::IsCleared() {
    if (const RescueCar* rescueCar = GetRescueCar())
        return rescueCar->HasArrived();
    return !ListCar().empty() && GetCountCarIn() == 0;
}

void CarsController::SetContinueTrain(float countdownTime) {
    for (Train* train : ListTrain())
        train->OnContinue(countdownTime);
}

} // namespace Vorn::Zoomjam
