#include "bench/Scenario.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/vehicle/Car.h"

using namespace Vorn;

namespace {

constexpr int WIDTH = 11, HEIGHT = 17, VEHICLES = 60, DRIVING = 5;
/// The drivers start afresh before they are out of sight.
constexpr int DRIVE_FRAMES = 20;

/// Four two-lane streets full of vehicles, crossed by two more roads. The first vehicles in the file are free to go.
std::string DenseLevel() {
    std::string csv;
    int vehicles = 0;
    for (int row = 0; row < HEIGHT; ++row)
        for (int x = 0; x < WIDTH; ++x) {
            const bool isStreet = x % 3 != 2, isCrossed = row == 5 || row == 11;
            if (isStreet && row % 2 == 0 && row < HEIGHT - 1 && vehicles++ < VEHICLES)
                csv += fmt::format("{}-U-{}-", row == HEIGHT - 3 ? "T" : "C", row < 6 ? "S" : x % 2 ? "L" : "R");
            csv += isStreet ? (isCrossed ? "X" : "V") : (isCrossed ? "H" : "0");
            csv += x + 1 < WIDTH ? ',' : '\n';
        }
    return csv + "---";
}

void StartDenseLevel(Playtest::Driver& driver) {
    driver.platform.assetOverrides["resources/challengehard/L21.csv"] = DenseLevel();
    Playtest::RunScript(driver, "wait 1\nstart ChallengeHard 21\nwait 2");
    if (GameAccess::GetZoomjamLevel().listCar.size() != VEHICLES)
        throw std::runtime_error("the dense board was not built");
}

void KeepDriving(Playtest::Driver&, int frame) {
    for (int i = 0; i < DRIVING && frame % DRIVE_FRAMES == 0; ++i) {
        Zoomjam::Car& car = *GameAccess::GetZoomjamLevel().listCar[i];
        car.KillAllTween();
        car.ResetTransform();
        car.OnStartMoveCar();
        car.CreateMovementTween([] {});
    }
}

class Rebuilder : public Component {
    void Update() override {
        GameAccess::GetZoomjam().ClearCurrentLevel();
        GameAccess::GetZoomjam().SpawnLevelHard(21);
    }
};

const Bench::Scenario DENSE_BOARD("dense board", StartDenseLevel, KeepDriving);

// A frame here is the cost of tearing one board down and building the next.
const Bench::Scenario BUILDING("building a board", [](Playtest::Driver& driver) {
    StartDenseLevel(driver);
    Node::Root().AddChild("Rebuilder").Add<Rebuilder>();
});

} // namespace
