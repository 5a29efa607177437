/*
 * Steers the road board by asking the live rules which vehicle suits and then tapping it through
 * the driver. A crash comes in two stages that share one signal, the move lock: StartACrash ends
 * when the lock closes, and CrashACar goes on until it opens again or the game is over.
 */
#include "support/Road.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/render/Camera.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"

using namespace Vorn;
using namespace Vorn::Zoomjam;

void UseBoard(Playtest::Driver& driver, const std::string& resource, std::string_view csv) {
    // The key is the full asset path: "levels-csv/L2" becomes "resources/levels-csv/L2.csv".
    driver.platform.assetOverrides["resources/" + resource + ".csv"] = std::string(csv);
}

void CrashACar(Playtest::Driver& driver) {
    StartACrash(driver);
    const CarsController& rules = *GameAccess::GetZoomjam().carsController;
    driver.RunUntil([&] { return !rules.IsLockMove() || GameAccess::GamePlay().IsGameOver(); }, 5);
}

void StartACrash(Playtest::Driver& driver) {
    Playtest::ClosePopups(driver);
    const CarsController& rules = *GameAccess::GetZoomjam().carsController;
    const auto& cars = GameAccess::GetZoomjamLevel().listCar;
    // Takes the first vehicle that the rules let start but whose path is not free. Bulldozers are
    // passed over even when something is in their way.
    const auto blocked = std::ranges::find_if(cars, [&](const Car* car) {
        return rules.CanStartMoveCar(*car) && !car->IsBulldozer() && !CarsController::IsFreeMovePath(*car);
    });
    if (blocked == cars.end())
        throw Playtest::Failure("no vehicle is blocked");
    Playtest::TapVehicle(driver, **blocked);
    if (!driver.RunUntil([&] { return rules.IsLockMove(); }, 5))
        throw Playtest::Failure("the blocked vehicle did not crash");
}

std::optional<Engine::Vec2> FreeVehiclePoint() {
    // The rules are asked for a car only while the game is in play; no play and no free car both
    // end as an empty result.
    const Car* car = GameAccess::GamePlay().IsPlaying() ? CarsController::GetMovableCar() : nullptr;
    if (!car)
        return std::nullopt;
    return Engine::Vec2(ZoomjamLevel::MainCamera().WorldToScreenPoint(car->GetNode().Position()));
}
