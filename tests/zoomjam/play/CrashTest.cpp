/*
 * Plays small boards into each kind of crash and checks what a loss reports, what it stops and
 * what a continue restores. Most tests tap a vehicle, wait for the end, call Continue and then
 * compare objects with their starting cells. RoadLives runs with lives switched on, where a crash
 * first costs a life and only the last one loses. The closing test drives the two halves of a
 * collision directly through the rules.
 */
#include "engine/render/Camera.h"
#include "support/Services.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"
#include "zoomjam/play/Boards.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/vehicle/CarParticle.h"

namespace Vorn::Zoomjam {
namespace {

class RoadCrash : public RoadPlay {};

TEST_F(RoadCrash, EachKindLosesWithItsTypeAndAContinuePutsTheBoardBack) {
    struct Case {
        const char* board;
        Mechanics mechanics;
        double secondsBefore;
        /// None is tapped when it is negative.
        int car;
        const char* loseType;
        const char* record;
    };
    // The waits follow the clocks of the boards: at 2 s the walker is on the road, and the train
    // sets off at 8 s and needs no tap to hit the parked car. The timed barrier is met at once,
    // while it is still closed.
    const Case cases[] = {
        {TWO_CARS, Mechanics::Timed, 0, 1, "CarCrash", "collision"},
        {Boards::RESCUE, Mechanics::Rescue, 0, 2, "CarCrash", "collision"},
        {Boards::OBSTACLE, Mechanics::Obstacle, 0, 1, "CarCrash", "collision"},
        {Boards::MOVE_BARRIER, Mechanics::MoveBarrier, 0, 1, "CarCrash", "barrier"},
        {Boards::TIMED_BARRIER, Mechanics::Timed, 0, 0, "CarCrashBarrierV2", "barrier_timer"},
        {Boards::PEDESTRIAN, Mechanics::Timed, 2, 0, "DontHitPedestrian", "passers"},
        {Boards::TRAIN, Mechanics::Timed, 8, -1, "TrainCrash", "train"},
    };
    size_t records = 0;
    for (const Case& crash : cases) {
        SCOPED_TRACE(crash.board);
        Play(crash.board, crash.mechanics);
        const Vec3 view = Level().MainCamera().GetNode().Position();
        Wait(crash.secondsBefore);
        if (crash.car >= 0)
            TapCar(crash.car);
        WaitForTheEnd();
        Wait(1);
        EXPECT_EQ(Outcome(), crash.loseType);
        // The count may grow by only one for each crash, so a loss that is reported twice fails
        // here.
        EXPECT_EQ(SentEvents("show_scr_lose").size(), ++records);
        // The quotes are part of the search, since "barrier" alone would also be found in
        // "barrier_timer".
        EXPECT_THAT(LastEvent("show_scr_lose").json, testing::HasSubstr('"' + std::string(crash.record) + '"'));
        EXPECT_NE(Level().MainCamera().GetNode().Position(), view);

        Continue();
        EXPECT_EQ(Level().MainCamera().GetNode().Position(), view);
        for (const ZoomjamObject* object : Level().listObject)
            EXPECT_TRUE(IsOnItsCell(*object)) << object->GetNode().Name();
        for (const Car* car : Level().listCar) {
            // The body is a child of the car's node, so a sideways shift left over from the crash
            // would not show in the check of the cell above.
            EXPECT_EQ(car->GetNode().Child(0).LocalPosition().x, 0);
            EXPECT_FALSE(car->carParticle->fxDeadSmoke);
        }
        // The restored board must not only look right but also still be playable to its end.
        Run("solve");
    }
}

TEST_F(RoadCrash, ALossFreezesWhateverElseMoves) {
    Play("0,V,0,C-U-S-V,V\n"
         "TL-R-1,V,0,V,V\n"
         "P-1-S,CW-V,P-1-F,C-U-S-V,C-D-S-V\n"
         "0,V,TR-1-N-R-SHOW,V,V\n"
         "0,V,0,0,V\n0,V,0,0,V\n0,V,0,0,V\n0,V,0,0,V\n0,V,0,0,V\n"
         "TR-1-S-R-0,V,TR-1-F,0,V");
    // Car 2 drives down its long, free lane and is still on the way when car 1 runs into car 0.
    TapCar(2);
    TapCar(1);
    WaitUntil([] { return Rules().IsLockMove(); });
    std::vector<Vec3> places;
    for (const ZoomjamObject* object : Level().listObject)
        places.push_back(object->GetNode().Position());
    // Longer than the 3 s after which the barrier would open, so finding it closed shows that its
    // clock has stopped too.
    Wait(4);
    for (size_t i = 1; i < places.size(); ++i)
        EXPECT_EQ(Level().listObject[i]->GetNode().Position(), places[i]) << Level().listObject[i]->cellData;
    EXPECT_TRUE(Level().listBarrier[0]->IsClose());

    Continue();
    // The car had not crashed itself, but its drive was under way at the loss, so the continue
    // takes it back as well.
    EXPECT_TRUE(IsOnItsCell(CarAt(2)));
    EXPECT_NEAR(Level().listTrain[0]->noticeBoard->RemainingTime(), 5, 0.1);
    Wait(3);
    EXPECT_TRUE(Level().listBarrier[0]->IsOpen());
    EXPECT_FALSE(IsOnItsCell(*Level().listPedestrian[0]));
}

TEST_F(RoadCrash, AContinuedTrainWaitsTheOfferedTimeAndTheWinStillCallsIt) {
    Play(Boards::TRAIN);
    WaitForTheEnd();
    // The time has to be set before Continue, which hands it to the train's notice board.
    CarsController::SetContinueTrain(40);
    Continue();
    const Train& train = *Level().listTrain[0];
    EXPECT_NEAR(train.noticeBoard->RemainingTime(), 40, 0.1);
    Run("solve");
    EXPECT_FALSE(IsOnItsCell(train));
}

TEST_F(RoadCrash, ATrainsLaterCrashDoesNotLoseAContinuedLevel) {
    // Two cars are parked on the rails, at x = 1 and x = 5, so the train still has one ahead of it
    // after the first crash.
    Play("0,V,TR-1-N-R-SHOW,0,0,V,0\nTR-1-S-R-8,C-U-S-V,0,0,0,C-U-S-V,TR-1-F\n0,V,0,0,0,V,0");
    WaitForTheEnd();
    Continue();
    Wait(1);
    EXPECT_EQ(Outcome(), "playing");
}

TEST_F(RoadCrash, TheTailOfAVehicleThatIsOutCannotCrash) {
    Play("0,0,0,0,0,0,V\nH,H,H,H,H,T-R-S-H,X\n0,0,0,0,0,0,C-U-S-V\n0,0,0,0,0,0,V");
    // The truck leaves to the right across the lane of car 1, which is tapped as soon as the truck
    // counts as out.
    DriveOff(0);
    TapCar(1);
    WaitForTheEnd();
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(RoadCrash, ABulldozerThatCrashesGivesItsObstacleBack) {
    Play("C-U-S-V\nV\nV\nO-V\nB-U-S-V\nV", Mechanics::Obstacle);
    const Obstacle& obstacle = *Level().listObstacle[0];
    TapCar(1);
    WaitForTheEnd();
    // By the time of the crash the bulldozer, vehicle 1, has already taken the obstacle up on its
    // way to car 0.
    EXPECT_TRUE(obstacle.isGetOut);
    Continue();
    EXPECT_FALSE(obstacle.isGetOut);
    EXPECT_TRUE(IsOnItsCell(obstacle));
    // Being on its cell is not enough: still attached to the bulldozer, it would be carried off by
    // the next drive.
    EXPECT_FALSE(obstacle.GetNode().IsUnder(CarAt(1).GetNode()));
}

TEST_F(RoadCrash, AContinueUndoesTheBarrierSwitchOfTheCrashedMove) {
    Play("0,V,0,C-U-S-V\nBR-C-R-3,V,0,V\n0,C-U-S-V,0,C-U-S-V\n0,V,0,V", Mechanics::MoveBarrier);
    // Car 2 runs into car 0, and car 1 then needs the barrier closed again to crash into it. A
    // switch that was not undone after the first crash would change the second.
    for (int car : {2, 1}) {
        TapCar(car);
        WaitForTheEnd();
        Continue();
        EXPECT_TRUE(Level().listBarrier[0]->IsClose()) << car;
    }
}

TEST_F(RoadCrash, MovingVehiclesPassThroughEachOtherOnlyWithTheirFlag) {
    for (bool passThrough : {false, true}) {
        // The two cars face each other in one row, so they have to meet.
        Play("H,C-R-S-H,H,H,H,H,C-L-S-H,H");
        GetGame().isCarMovePassThrough = passThrough;
        TapCar(0);
        TapCar(1);
        WaitForTheEnd();
        EXPECT_EQ(Outcome(), passThrough ? "won" : "CarCrash");
    }
}

class RoadLives : public RoadPlay {
protected:
    RoadLives() { Run("flag hasLifeCollision true"); }
};

TEST_F(RoadLives, EachCrashCostsOneAndTheLastLoses) {
    for (int extraLives : {0, 1}) {
        StartPlain();
        // Set after StartPlain and before Play, so that the level starts with it. With one extra
        // life, two crashes leave 2 and then 1, and the third loses, with 3 lives spent.
        PlayerData().levelExtraLivesLeft = extraLives;
        Play(TWO_CARS);
        for (int lives = 2 + extraLives; lives > 1; --lives) {
            CrashACar(driver);
            EXPECT_EQ(GetZoomjamData().remainingLives, lives - 1);
            Wait(0.2);
            EXPECT_TRUE(IsOnItsCell(CarAt(0)) && IsOnItsCell(CarAt(1)));
        }
        CrashACar(driver);
        EXPECT_EQ(Outcome(), "CarCrash");
        EXPECT_EQ(GetZoomjamData().totalLivesSpent, 2 + extraLives);
    }
}

TEST_F(RoadLives, APendingRecoveryDoesNotUndoTheLoss) {
    Play("0,V,0,C-U-S-V\nP-1-S,CW-V,P-1-F,V\n0,C-U-S-V,0,V\n0,V,0,V\n0,V,0,C-U-S-V\n0,V,0,V");
    // The second car tapped meets the pedestrian on the crossing if it sets off as the pedestrian walks away from the
    // middle.
    const Pedestrian& pedestrian = *Level().listPedestrian.at(0);
    const Vec3 crossing = (pedestrian.startPos + pedestrian.endPos) / 2.0f;
    // Both distances are measured in the pedestrian's local space. The walker is clear of the
    // middle once it is more than 0.3 away and will be further still 0.1 s later.
    WaitUntil([&] {
        const float distance = glm::distance(pedestrian.GetNode().LocalPosition(), crossing);
        return distance > 0.3f && glm::distance(pedestrian.PositionIn(0.1f), crossing) > distance;
    });
    // Car 2 hits car 0 and spends the first life. Car 1 hits the walker and spends the second
    // before car 2 has been put back.
    TapCar(2);
    TapCar(1);
    WaitForTheEnd();
    Wait(1);
    EXPECT_EQ(GetZoomjamData().totalLivesSpent, 2);
    EXPECT_FALSE(IsOnItsCell(CarAt(2)));
    Continue();
    EXPECT_TRUE(IsOnItsCell(CarAt(1)) && IsOnItsCell(CarAt(2)));
}

TEST_F(RoadLives, ARescueLevelHasNone) {
    // An ordinary level with lives comes first, so that any left over from it would show up in the
    // rescue level.
    Play(TWO_CARS);
    Play(Boards::RESCUE, Mechanics::Rescue);
    CrashACar(driver);
    EXPECT_EQ(Outcome(), "CarCrash");
}

TEST_F(RoadCrash, ABumpLosesOnlyWhereCrashesDoAndOtherwiseFreesTheTaps) {
    for (bool isCarCrashLose : {false, true}) {
        Play(TWO_CARS);
        GetGame().isCarCrashLose = isCarCrashLose;
        TapCar(0);
        // StopMoveCar locks the taps and halts the car; FinishCollision then decides between a
        // loss and freeing the taps again.
        Rules().StopMoveCar(CarAt(0), CarAt(1), Vec3(0));
        EXPECT_TRUE(Rules().IsLockMove() && !CarAt(0).isMoving);
        Rules().FinishCollision(CarAt(0), CarAt(1));
        Wait(0.1);
        EXPECT_EQ(Rules().IsLockMove(), isCarCrashLose);
        EXPECT_EQ(Outcome(), isCarCrashLose ? "CarCrash" : "playing");
    }
}

} // namespace
} // namespace Vorn::Zoomjam
