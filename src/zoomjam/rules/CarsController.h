#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace Vorn::Zoomjam {

class Barrier;
class Car;
class Obstacle;
class Pedestrian;
class RescueCar;
class Train;
class ZoomjamObject;

/// The rules of the road board: taps and exits, the three helpers, and crashes with the way back from them. It raises
/// LEVEL_WIN and LEVEL_LOSE. Whatever it delays belongs to the level and ends with it.
///
/// "First" always means first in the board's list of vehicles.
class CarsController : public GameBehaviour {
public:
    using Cars = std::vector<Ref<Car>>;
    using Condition = std::function<bool(const ZoomjamObject&)>;

    struct NearestCar {
        Car* car;
        float sqrDistance;
    };

    // The board.

    static const Cars& ListCar();
    static const std::vector<Ref<Barrier>>& ListBarrier();
    static const std::vector<Ref<ZoomjamObject>>& ListObject();
    static const std::vector<Ref<Pedestrian>>& ListPedestrian();
    static const std::vector<Ref<Train>>& ListTrain();
    static RescueCar* GetRescueCar();
    static Camera& MainCamera();

    // Play.

    /// Takes over a board that has just been built.
    void OnSpawnLevel();

    void TryMoveNearestCar();
    /// Where the pointer is on the plane of the board.
    static Vec3 GetWorldPositionOfMouse();
    /// Of the vehicles that can start.
    NearestCar GetNearestCar(Vec3 position) const;
    bool CanStartMoveCar(const Car& car) const;
    void StartMoveCar(Car& car);
    void ToggleAllBarrier();

    void AddMoves(int addMove);
    int GetMovesLeft() const { return m_NumberMove; }
    /// Added moves lower it.
    int GetMovedCount() const { return m_NumberMoveMax - m_NumberMove; }
    bool IsLockMove() const { return m_IsLockMove; }

    static int GetCountCarOut();
    static int GetCountCarIn();
    /// The vehicles that stand in view.
    static int GetNotMovingCarCount();
    static bool IsVisible(const Node& node);
    static bool IsCarEligibleForAction(const Car& car);

    // Paths. Objects that are moving, out or hidden never block one.

    static bool IsPathClear(const Car& car, const Condition& ignoreCondition, const Condition& additionalCheck = {});
    /// Barriers and pedestrians do not count.
    static bool IsFreeMovePath(const Car& car);
    /// Obstacles and pedestrians do not count.
    static bool IsBulldozerFreeMovePath(const Car& car);
    static bool IsPathMeetBarrier(const Car& car, bool isCheckBarrierClose);

    // Helpers. Each does nothing and answers false when it finds nothing to act on; ask before taking payment.

    static bool CanShowHint() { return GetHintCar() != nullptr; }
    static bool CanRemoveCar() { return !GetRemovableCars().empty(); }
    static bool CanRemoveBarrier();
    bool ShowHint();
    bool RemoveRandomCar();
    bool RemoveRandomBarrier();

    /// Each gives the first vehicle that can leave under its mechanic, or null.
    static Car* GetHintCar();
    static Car* GetMovableCar();
    static Car* GetHintCarWithBarrier();
    static Car* GetHintCarWithObstacle();
    static Car* GetHintCarWithBlind();
    static bool IsCanHintCarWithBarrier() { return GetHintCarWithBarrier() != nullptr; }

    // Crashes.

    void HandleCarCollision(Car& car, Car& carGetHit, Vec3 hitPos);
    void HandleCarHitBarrier(Car& car, Barrier& barrier);
    void HandleCarHitObstacle(Car& car, Obstacle& obstacle);
    void HandleCarHitPedestrian(Car& car, Pedestrian& pedestrian);
    void HandleCarHitTrain(Car& car, Train& train);
    static void BulldozerHitObstacle(Car& car, Obstacle& obstacle);

    /// The two halves of a bump that need not end the level: both vehicles stop, then play goes on or is lost.
    void StopMoveCar(Car& car, Car& carGetHit, Vec3 hitPos);
    void FinishCollision(Car& car, Car& carGetHit);

    /// Puts back everything that a crash stopped and lets play go on. The crashed move stays spent.
    void SetContinue();
    /// The countdown that each train gets when it is next put back.
    static void SetContinueTrain(float countdownTime);

protected:
    void Update() override;

private:
    /// How long a stopped vehicle keeps its trail.
    static constexpr float TRAIL_LINGER = 0.5f;

    static bool Has(ZoomjamElement element);
    static bool IsAnyHintShowing();
    /// Neither does anything once the game is over.
    static void RaiseWin();
    static void RaiseLose(LoseType loseType);

    static Cars ReleaseBlindCarNearby(const Car& car);
    static void MarkCarUnBlind(const Cars& listBlindCar);
    void CheckCarWillMeetBarrier(Car& car);
    void UpdateUIForCarMovement();
    static void HandleCarMoveFX();
    void HandleCarExit(Car& car);
    static void HandleCarExitTimer(Car& car);
    static bool HandleTrainOnLevelWin(int countCarIn);
    bool HandleRescueCarPathFinding();
    void OnDetectedRescuePath();
    static Cars StopDrivingCars();
    static void OnReachRescueDestination() { RaiseWin(); }
    bool IsOutOfMoves() const;

    static Cars GetRemovableCars();
    static void MarkCarAsRemoved(Car& car);
    static void UpdateUIForCarRemove(int countCarIn, const Car& car);
    static void HelicopterArriveCallback(const Car& car) { MarkCarUnBlind(ReleaseBlindCarNearby(car)); }
    void FinishCarRemove(int countCarIn);

    void HandleCollision(Car& car, ZoomjamObject& collisionObject, LoseType loseType, std::string_view collisionType,
                         const Action& customCollisionLogic);
    void CollisionConsequence(Car& car, ZoomjamObject& collisionObject, LoseType loseType);
    bool LivesCollision(Car& car, ZoomjamObject& collisionObject, LoseType loseType);
    void ShowCarCrashLose(Car& car, ZoomjamObject& objGetHit, LoseType loseType, float delay);
    void FreezeBoard(LoseType loseType);
    /// The goal was reached, which behind the lose screen wins nothing until the level is continued.
    static bool IsCleared();
    void AddToListResetObject(ZoomjamObject& object);
    void AddToListResetObject(ZoomjamObject& obj1, ZoomjamObject& obj2);

    bool m_IsLockMove = false;
    int m_NumberMove = 0;
    int m_NumberMoveMax = 0;
    /// What a continue puts back, each once.
    std::vector<Ref<ZoomjamObject>> m_ListResetObject;
    /// The saga levels whose lesson waits for a vehicle to start.
    const std::vector<int> m_ListLevelTutorial{2, 5};
};

} // namespace Vorn::Zoomjam
