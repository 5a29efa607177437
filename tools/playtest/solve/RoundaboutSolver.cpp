#include "modes/driveout/Car.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "playtest/solve/Solver.h"

namespace Playtest {
namespace {

using namespace Vorn;

// The cars turn by themselves until one can leave, so there is always one to tap.
void SolveRoundabout(Driver& driver) {
    const DriveOut::CarsController& rules = *GameAccess::GetDriveOutLevel().carsController;
    const auto canLeave = [&] { return rules.isCarClickable && rules.GetCarAtSuitableWaypoint(); };
    while (!rules.cars.empty()) {
        PlayUntil(driver, canLeave, "a car at its exit");
        if (!canLeave())
            return;
        const DriveOut::Car& car = *rules.GetCarAtSuitableWaypoint();
        WaitForTheBoard(driver);
        driver.Tap(car.GetNode());
        if (!car.IsMoving())
            throw Failure("{} does not leave by its exit", car.GetNode().Name());
    }
}

const BoardSolver SOLVER(GamePlayType::DriveOut, SolveRoundabout);

} // namespace
} // namespace Playtest
