#pragma once

#include "core/flow/GamePlayGroup.h"
#include "support/Journey.h"
#include "support/Road.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"

namespace Vorn::Zoomjam {

/// The real game with a hand-made board in the place of a level that has the mechanics wanted and teaches nothing.
class RoadPlay : public Journey, public GameAccess {
protected:
    enum class Mechanics {
        /// Pedestrians, timed barriers, trains and blind boxes.
        Timed,
        Obstacle,
        MoveBarrier,
        /// A hard level that reads its extras row.
        Challenge,
        Rescue,
    };

    /// The second car has to wait for the first.
    static constexpr char TWO_CARS[] = "0,0,C-U-S-V,0,0\n"
                                       "0,0,V,0,0\n"
                                       "H,C-R-L-H,X,H,H\n"
                                       "0,0,V,0,0";

    using Journey::Journey;

    /// Starts the game, unless it runs already, with none of the flags that choose levels.
    void StartPlain();
    void Play(std::string_view board, Mechanics mechanics = Mechanics::Timed);

    static ZoomjamLevel& Level() { return GetZoomjamLevel(); }
    static CarsController& Rules() { return *GetZoomjam().carsController; }
    static Car& CarAt(int index) { return *Level().listCar.at(index); }
    static bool IsOnItsCell(const ZoomjamObject& object);

    void TapCar(int index) { Playtest::TapVehicle(driver, CarAt(index)); }
    /// Taps it and waits until it is out.
    void DriveOff(int index);
    void WaitForTheEnd(double limitSeconds = 10);
    /// "playing", "won" or the name of the LoseType.
    static std::string Outcome();
    void Continue();
};

} // namespace Vorn::Zoomjam
