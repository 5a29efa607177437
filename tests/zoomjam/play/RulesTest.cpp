/*
 * Plays small boards, each made for one mechanic, and checks the rules on taps, moves, barriers,
 * trains, timers and rescues. A test starts its board with Play, lets game time pass by Wait or
 * WaitUntil, and reads the state of the objects or the Outcome. Waits are chosen to fall shortly
 * before or after the moment at which something should change, so their order and lengths matter.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Text3D.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"
#include "zoomjam/play/Boards.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/vehicle/CarInfo.h"

#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

class RoadRules : public RoadPlay {};

TEST_F(RoadRules, ABoardOfEachMechanicIsWonByTaps) {
    using enum Mechanics;
    // The number is how many seconds to wait before solving, so that the solver also meets a
    // pedestrian or a train well into its cycle.
    const std::tuple<const char*, Mechanics, double> boards[] = {{TWO_CARS, Timed, 0},
                                                                 {Boards::PEDESTRIAN, Timed, 2},
                                                                 {Boards::TIMED_BARRIER, Timed, 0},
                                                                 {Boards::TRAIN, Timed, 7},
                                                                 {Boards::BLIND_BOX, Timed, 0},
                                                                 {Boards::OBSTACLE, Obstacle, 0},
                                                                 {Boards::TIMER_BOX, Challenge, 0},
                                                                 {Boards::MOVE_BARRIER, MoveBarrier, 0},
                                                                 {Boards::RESCUE, Rescue, 0}};
    for (const auto& [board, mechanics, secondsBefore] : boards) {
        SCOPED_TRACE(board);
        Play(board, mechanics);
        Wait(secondsBefore);
        Run("solve");
        EXPECT_EQ(Outcome(), "won");
        EXPECT_EQ(Rules().GetMovedCount(), CarsController::GetCountCarOut());
    }
}

TEST_F(RoadRules, ATapReachesAFifthOfACellBeyondTheBody) {
    Play(TWO_CARS);
    Playtest::WaitForTheBoard(driver);
    const auto tapBeside = [&](float gap) {
        // The body reaches 0.4 from the centre, so the two taps land at 0.62 and 0.58, on either
        // side of the limit of 0.6. The miss has to come first, because a hit sets the car moving.
        const Vec3 point = CarAt(0).GetNode().Position() + Vec3(0.4f + gap, 0, 0);
        driver.Tap(Vec2(Level().MainCamera().WorldToScreenPoint(point)));
    };
    tapBeside(0.22f);
    EXPECT_FALSE(CarAt(0).isMoving);
    tapBeside(0.18f);
    EXPECT_TRUE(CarAt(0).isMoving);
}

TEST_F(RoadRules, TheMoveBudgetRunsOutAndCanBeToppedUp) {
    StartPlain();
    // Set before Play, which starts the level. The StartPlain inside Play does not touch this
    // flag, so it survives.
    GetGame().isHaveOutOfMove = true;
    Play(TWO_CARS);
    EXPECT_EQ(Rules().GetMovesLeft(), 7);
    // Six crashes use up six of the seven moves, and the drive after them takes the last one.
    for (int crash = 0; crash < 6; ++crash) {
        CrashACar(driver);
        Continue();
    }
    DriveOff(0);
    EXPECT_EQ(Outcome(), "OutOfMoves");

    // The lose screen's own continue would add a move.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
    driver.Step();
    // With no moves left, the tap must do nothing, although the level goes on.
    TapCar(1);
    EXPECT_FALSE(CarAt(1).isMoving);
    Rules().AddMoves(5);
    DriveOff(1);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(RoadRules, MovesAddedToAnUnlimitedBudgetDoNotOverflowIt) {
    Play(TWO_CARS);
    Rules().AddMoves(5);
    // An unlimited budget is held as the largest int, so a plain addition of 5 would overflow.
    EXPECT_EQ(Rules().GetMovesLeft(), std::numeric_limits<int>::max());
}

TEST_F(RoadRules, EveryMoveSwitchesTheBarriersOnce) {
    Play(Boards::MOVE_BARRIER, Mechanics::MoveBarrier);
    const Barrier& barrier = *Level().listBarrier[0];
    TapCar(0);
    EXPECT_TRUE(barrier.IsOpen()) << "at once, for a path that meets no barrier";
    TapCar(1);
    EXPECT_TRUE(barrier.IsOpen()) << "not before the vehicle has passed";
    WaitUntil([] { return CarAt(1).isGetOut; });
    // Gives the switch time to happen after the vehicle is out, as it comes with the passing and
    // not with the tap.
    Wait(0.3);
    EXPECT_TRUE(barrier.IsClose());
    EXPECT_EQ(Outcome(), "playing");
}

TEST_F(RoadRules, ATimedBarrierCountsDownEachState) {
    Play(Boards::TIMED_BARRIER);
    const Barrier& barrier = *Level().listBarrier[0];
    std::string shown;
    for (int second = 0; second < 9; ++second) {
        // Reads the text in the middle of each second, away from the moment at which it changes.
        // The nine readings cover 3 seconds closed, 5 seconds open and the first second of the
        // next closed state.
        Wait(0.5);
        shown += (barrier.IsOpen() ? barrier.txtCountdownGo : barrier.txtCountdownStop)->GetText() + " ";
        Wait(0.5);
    }
    EXPECT_EQ(shown, "STOP! 2 1 GO! 4 3 2 1 STOP! ");
}

TEST_F(RoadRules, ACoveredVehicleStartsOnlyAfterANeighbourHasLeft) {
    Play(Boards::BLIND_BOX);
    TapCar(1);
    EXPECT_FALSE(CarAt(1).isMoving);

    // A reveal by a vehicle that crashes is taken back.
    TapCar(2);
    WaitForTheEnd();
    Wait(1);
    EXPECT_FALSE(CarAt(1).carInfo->IsBlind());
    Continue();
    EXPECT_TRUE(CarAt(1).carInfo->IsBlind());

    // This time the neighbour has really left, so the crash and the continue that follow must not
    // cover the vehicle again.
    DriveOff(0);
    CrashACar(driver);
    Continue();
    Wait(1);
    DriveOff(1);
}

TEST_F(RoadRules, ATrainCountsGreenThenRedAndWaitsWithTheTimer) {
    Play(Boards::TRAIN);
    const Train& train = *Level().listTrain[0];
    const TrainNoticeBoard& board = *train.noticeBoard;
    const auto shown = [&] {
        return board.greenTimer->IsActiveSelf() ? "green " + board.txtGreenTimer->GetText()
                                                : "red " + board.txtRedTimer->GetText();
    };
    // The board counts down to the train's start at about 8 s and turns red for the last five. The
    // ten seconds under pause do not count, so the checks fall at 2.5, 3.5, 7.8 and 8.1 s of the
    // train's time.
    Wait(2.5);
    EXPECT_EQ(shown(), "green 6");
    EventController::Notify(EventList::GamePlay::PAUSE_TIMER);
    Wait(10);
    EventController::Notify(EventList::GamePlay::RESUME_TIMER);
    Wait(1);
    EXPECT_EQ(shown(), "red 5");
    Wait(4.3);
    EXPECT_FALSE(train.isMoving);
    Wait(0.3);
    EXPECT_TRUE(train.isMoving);
}

TEST_F(RoadRules, TheWinWaitsForTheTrainAndDiesWithItsLevel) {
    Play(Boards::TRAIN);
    DriveOff(0);
    DriveOff(1);
    EXPECT_TRUE(Level().listTrain[0]->isMoving);
    // The last vehicle is out, but the win is held back until between 0.9 and 1.1 s later, while
    // the train is still moving.
    Wait(0.9);
    EXPECT_EQ(Outcome(), "playing");
    Wait(0.2);
    EXPECT_EQ(Outcome(), "won");

    Play(Boards::TRAIN);
    DriveOff(0);
    DriveOff(1);
    // Replaces the level while its win is still pending. A win left over from the old level would
    // fall within the next two seconds and end the new one.
    Play(TWO_CARS);
    Wait(2);
    EXPECT_EQ(Outcome(), "playing");
}

TEST_F(RoadRules, ATimerBoxAddsTenSeconds) {
    Play(Boards::TIMER_BOX, Mechanics::Challenge);
    DriveOff(0);
    // Time must run out between 37 and 42 s after the drive. Without the ten seconds from the box
    // it would do so between 27 and 32 s, before the first check.
    Wait(37);
    EXPECT_EQ(Outcome(), "playing");
    Wait(5);
    EXPECT_EQ(Outcome(), "TimeUp");
}

TEST_F(RoadRules, TheRescueVehicleDrivesOnceItsRouteIsFree) {
    Play(Boards::RESCUE, Mechanics::Rescue);
    const RescueCar& ambulance = *GetZoomjamData().rescueCar;
    DriveOff(0);
    EXPECT_FALSE(ambulance.foundMovePath);
    DriveOff(1);
    // With its route free, the rescue vehicle is on its way, and from then on a tap on another
    // vehicle is ignored.
    TapCar(2);
    EXPECT_FALSE(CarAt(2).isMoving);
    WaitForTheEnd();
    EXPECT_EQ(Outcome(), "won");
    EXPECT_LT(glm::distance(ambulance.GetNode().Position(), Level().GetWorldPosFromGridPos({3, 4})), 0.01f);
    // The vehicle has to end upright as well: 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(ambulance.GetNode().Up().y, 0.99f);
}

TEST_F(RoadRules, ARescueThatArrivesBehindTheLoseScreenWinsOnContinue) {
    Play(Boards::RESCUE, Mechanics::Rescue);
    TapCar(1);
    // Raises the loss by hand, so that the arrival falls behind the lose screen. It must not count
    // as a win until the player continues.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    WaitUntil([] { return GetZoomjamData().rescueCar->HasArrived(); });
    EXPECT_FALSE(GamePlay().IsWin());
    Continue();
    WaitForTheEnd();
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(RoadRules, AVehicleWhoseRoadEndsInSightStillLeaves) {
    // The second board is the first without the road cell ahead of the car, so the car starts
    // right at the end of its road.
    for (const char* board : {"0\nV\nC-U-S-V\nV", "0\nC-U-S-V\nV"}) {
        Play(board);
        DriveOff(0);
        EXPECT_EQ(Outcome(), "won") << board;
    }
}

TEST_F(RoadRules, AWalkerWaitingAtEitherEndIsPassedWhereTheRoadTurnsBesideIt) {
    // The walker rests at its finish from 5 s to 7.5 s and back at its start from 12.5 s; it is on the road at 2 s.
    const std::pair<double, const char*> moments[] = {{5.2, "won"}, {12.7, "won"}, {2, "DontHitPedestrian"}};
    for (const char* vehicle : {"H,C-R-L-H,X,H,H", "H,H,X,C-L-R-H,H", "H,T-R-L-H,X,H,H"}) {
        const std::string board = fmt::format("0,0,V,0,0\n0,P-1-S,CW-V,P-1-F,0\n{}\n0,0,V,0,0", vehicle);
        for (const auto& [seconds, outcome] : moments) {
            // Each moment needs a fresh start of the board, because the walker's times count from
            // there and the round before has ended the game.
            Play(board);
            Wait(seconds);
            TapCar(0);
            WaitForTheEnd();
            EXPECT_EQ(Outcome(), outcome) << "tapped at " << seconds << " s on\n" << board;
        }
    }
}

TEST_F(RoadRules, TheSameTapsEndAlikeAtAnyFrameRate) {
    struct Script {
        const char* board;
        /// The half second in which each vehicle is tapped, counted from when the board first takes a tap.
        std::vector<int> ticks;
        const char* outcome;
    };
    const Script scripts[] = {
        {TWO_CARS, {0, 1}, "won"},
        {TWO_CARS, {1, 0}, "CarCrash"},
        {Boards::PEDESTRIAN, {1}, "won"},
        {Boards::PEDESTRIAN, {3}, "DontHitPedestrian"},
        {Boards::TIMED_BARRIER, {4}, "CarCrashBarrierV2"},
        {Boards::TIMED_BARRIER, {5}, "won"},
        {Boards::TRAIN, {0, 14}, "won"},
        {Boards::TRAIN, {0, 15}, "TrainCrash"},
    };
    for (const Script& script : scripts) {
        for (int rate : {10, 30, 60, 144}) {
            Play(script.board);
            Playtest::WaitForTheBoard(driver);
            // Stops after 12 s of game time at any rate, so a script that never ends the game
            // fails with "playing" instead of hanging.
            for (int frame = 0; frame < 12 * rate && !GamePlay().IsGameOver(); ++frame) {
                for (int car = 0; car < std::ssize(script.ticks); ++car) {
                    // Tick n falls on frame n * rate / 2: at 30 frames a second, tick 3 is frame
                    // 45, which is 1.5 s. This needs even rates, as an odd one would pass over the
                    // odd ticks without a tap.
                    if (2 * frame != script.ticks[car] * rate)
                        continue;
                    const Vec2 point = Level().MainCamera().WorldToScreenPoint(CarAt(car).GetNode().Position());
                    // Press and release go straight to the input, with no step of their own, so
                    // that time moves on by exactly one frame of the rate under test.
                    platform.input.Press(point);
                    platform.input.Release(point);
                }
                driver.Step(1.0 / rate);
            }
            EXPECT_EQ(Outcome(), script.outcome) << rate << " frames a second on\n" << script.board;
        }
    }
}

} // namespace
} // namespace Vorn::Zoomjam
