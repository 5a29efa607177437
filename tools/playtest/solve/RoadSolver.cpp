/*
 * Plays a Zoomjam level to its end. It waits for the board to rest, reads it once into a model,
 * has the planner find an order of taps, and then makes them while the model is carried forward by
 * the same rules. Each tap waits for a good moment before it and for a quiet board after it. Every
 * wait also ends when the level is decided, so that has to be checked after each one.
 */
#include "playtest/solve/RoadSolver.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/render/Camera.h"
#include "playtest/Sight.h"
#include "playtest/solve/RoadTiming.h"
#include "playtest/solve/Solver.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/TapPlanner.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <algorithm>

namespace Playtest {
namespace {

using namespace Vorn;
using namespace Vorn::Zoomjam;

/// Follows the planner's taps one vehicle at a time, each at a moment when nothing that runs on a clock is in its way.
class RoadSolver : GameAccess {
public:
    explicit RoadSolver(Driver& driver) : m_Driver(driver) {}

    void Run() {
        PlayUntil(
            m_Driver, [this] { return IsDecided() || (IsQuiet() && !m_Controller.IsLockMove()); },
            "the board to come to rest");
        // The wait also ends on a decided level, where there is nothing left to plan.
        if (IsDecided())
            return;
        ReadState();
        std::optional<Taps> taps = PlanTaps(m_Rules, m_State);
        if (!taps)
            throw Failure("no order of taps wins {}", GetZoomjam().CurrentResource());
        m_Taps = std::move(*taps);
        while (!m_Taps.empty() && !IsDecided())
            MakeNextTap();
    }

private:
    bool IsDecided() const {
        const RescueCar* rescueCar = GetZoomjamData().rescueCar;
        return GamePlay().IsWin() || CarsController::GetCountCarIn() == 0 || (rescueCar && rescueCar->foundMovePath);
    }

    /// No vehicle has even its tail on the board, and no helicopter flies.
    bool IsQuiet() const {
        const auto isDriving = [](const Car* car) {
            const Node& node = car->GetNode();
            // The position is the front cell, so a vehicle of three cells has its tail two units
            // behind it. One that has got out still counts as driving until that tail is beyond
            // the view.
            const Vec3 tail = node.Position() - node.Up() * static_cast<float>(car->listGridOverlap.size() - 1);
            return car->isMoving && (!car->isGetOut || !Car::IsBeyondView(tail));
        };
        return std::ranges::none_of(m_Level.listCar, isDriving) &&
               std::ranges::none_of(m_Level.listHelicopter, [](const Node* node) { return node->IsActiveSelf(); });
    }

    void ReadState() {
        // The index in each list is the number by which the rules and the plan know the object, so
        // the order must match that of the level's plan.
        for (size_t i = 0; i < m_Level.listCar.size(); ++i) {
            const Car& car = *m_Level.listCar[i];
            m_State.isVehicleOut[i] = car.isGetOut;
            m_State.isVehicleBlind[i] = car.carInfo->IsHaveBlindBox();
        }
        for (size_t i = 0; i < m_Level.listObstacle.size(); ++i)
            m_State.isObstacleOut[i] = m_Level.listObstacle[i]->isGetOut;
        for (size_t i = 0; i < m_Level.listBarrier.size(); ++i) {
            m_State.isBarrierOpen[i] = m_Level.listBarrier[i]->IsOpen();
            m_State.isBarrierOut[i] = m_Level.listBarrier[i]->isGetOut;
        }
    }

    /// Unless moves switch the barriers, a later tap may be brought forward while an earlier one has to wait.
    Taps::iterator FindReadyTap() {
        // When moves switch the barriers, the order of the plan matters and only its first tap is
        // considered. There must be at least one tap left, which the loop in Run makes sure of.
        const auto end = m_Rules.HasMoveBarriers() ? m_Taps.begin() + 1 : m_Taps.end();
        const auto ready = std::find_if(m_Taps.begin(), end, [this](int vehicle) {
            const Car& car = *m_Level.listCar[vehicle];
            // The model must let the vehicle leave, the live board must let it start, and the
            // moment must suit what runs on a clock.
            return m_Rules.CanLeave(m_State, vehicle) && m_Controller.CanStartMoveCar(car) && IsSafeMoment(car);
        });
        // The search may have stopped after the first tap, so its own end is turned into the end
        // that callers compare with.
        return ready == end ? m_Taps.end() : ready;
    }

    void MakeNextTap() {
        // The moment must still be safe when the board takes the tap.
        const auto isReady = [this] {
            return GameAccess::UI().GetScreenInGame()->TakesBoardTap() && FindReadyTap() != m_Taps.end();
        };
        PlayUntil(m_Driver, isReady, "a vehicle that can start");
        // The wait reports only that some tap is ready, so it is searched for again. If none is
        // found, Run checks for a decision and calls again.
        const auto tap = FindReadyTap();
        if (tap == m_Taps.end())
            return;
        const Car& car = *m_Level.listCar[*tap];
        // The model moves on before the real tap. The number has to be read before the erase,
        // which makes the iterator invalid.
        m_Rules.Leave(m_State, *tap);
        m_Taps.erase(tap);

        const std::string name = car.GetNode().Name();
        TapVehicle(m_Driver, car);
        PlayUntil(
            m_Driver, [this] { return IsDecided() || IsQuiet(); }, name + " to leave");
        // A vehicle that left as planned is out and has not locked the board. A lock is reported
        // as a crash, anything else as a tap that was not taken.
        if (!IsDecided() && (!car.isGetOut || m_Controller.IsLockMove()))
            throw Failure("{} {}", name, m_Controller.IsLockMove() ? "met with a crash" : "did not take its tap");
    }

    Driver& m_Driver;
    // Declared ahead of the rules and the state, which are built from it: members are initialised
    // in the order of their declaration.
    const ZoomjamLevel& m_Level = GetZoomjamLevel();
    const CarsController& m_Controller = *GetZoomjam().carsController;
    const BoardRules m_Rules{m_Level.Plan()};
    BoardState m_State{m_Level.Plan()};
    Taps m_Taps;
};

// A new solver for each call, as its references and its plan belong to the level in play.
const BoardSolver ROAD(GamePlayType::Zoomjam, [](Driver& driver) { RoadSolver(driver).Run(); });

} // namespace

void TapVehicle(Driver& driver, const Car& car) {
    WaitForTheBoard(driver);
    const Node& node = car.GetNode();
    // Worked out after the wait, so that it is where the vehicle stands now. Three cells put the
    // middle one unit behind the front, two cells half a unit.
    const Vec3 middle = node.Position() - node.Up() * (static_cast<float>(car.listGridOverlap.size() - 1) / 2);
    driver.Tap(Vec2(ZoomjamLevel::MainCamera().WorldToScreenPoint(middle)));
}

} // namespace Playtest
