/*
 * Checks the helpers a player can call on: the hint, the helicopter that takes away a car and the
 * removal of a barrier. The removals run for a few seconds while play goes on, so several tests
 * start one during another and check when the win comes.
 */
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/play/Boards.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/vehicle/CarInfo.h"

namespace Vorn::Zoomjam {
namespace {

class RoadHelpers : public RoadPlay {};

TEST_F(RoadHelpers, TheHintMarksTheFirstVehicleThatCanLeave) {
    // The open and closed barrier boards differ in one letter: the barrier spans only the lane of
    // car 0, so opening it moves the hint there. In the last case the bulldozer could move too,
    // but the ordinary car is preferred.
    const std::tuple<const char*, Mechanics, int> cases[] = {
        {"V\nC-D-S-V\nV\nC-D-S-V", Mechanics::Timed, 1},
        {"C-U-S-BL-V,C-U-S-V\nV,V", Mechanics::Timed, 1},
        {"0,V,0,V\nBR-C-R-3,V,0,V\n0,C-U-S-V,0,C-U-S-V\n0,V,0,V", Mechanics::MoveBarrier, 1},
        {"0,V,0,V\nBR-O-R-3,V,0,V\n0,C-U-S-V,0,C-U-S-V\n0,V,0,V", Mechanics::MoveBarrier, 0},
        {"O-V,O-V\nC-U-S-V,B-U-S-V\nV,V", Mechanics::Obstacle, 1},
        {"O-V,V\nB-U-S-V,C-U-S-V\nV,V", Mechanics::Obstacle, 1},
    };
    for (const auto& [board, mechanics, hinted] : cases) {
        SCOPED_TRACE(board);
        Play(board, mechanics);
        EXPECT_TRUE(Rules().ShowHint());
        EXPECT_TRUE(CarAt(hinted).IsShowingHint());
        // Each board has two vehicles, so 1 - hinted is the other one.
        EXPECT_FALSE(CarAt(1 - hinted).IsShowingHint());
        TapCar(hinted);
        EXPECT_FALSE(CarAt(hinted).IsShowingHint());
    }
}

TEST_F(RoadHelpers, WithNothingToActOnEachDoesNothing) {
    Play("C-U-S-BL-V,C-U-S-BL-V\nV,V");
    EXPECT_FALSE(Rules().ShowHint());
    EXPECT_FALSE(Rules().RemoveRandomCar());
    EXPECT_FALSE(Rules().RemoveRandomBarrier());
    EXPECT_THAT(Level().listHelicopter, testing::IsEmpty());
}

TEST_F(RoadHelpers, OnlyTheLastHelicopterWinsAndNoneSpendsAMove) {
    Play(TWO_CARS);
    Rules().RemoveRandomCar();
    Wait(1);
    Rules().RemoveRandomCar();
    // The flights start at 0 s and 1 s and take about 3 s. At 3.9 s the first is over and the
    // second is not; at 4.1 s both are.
    Wait(2.9);
    EXPECT_EQ(Outcome(), "playing");
    Wait(0.2);
    EXPECT_EQ(Outcome(), "won");
    EXPECT_EQ(Rules().GetMovedCount(), 0);
    EXPECT_FALSE(CarAt(0).GetNode().IsActiveInHierarchy() || CarAt(1).GetNode().IsActiveInHierarchy());
}

TEST_F(RoadHelpers, TheHelicopterSparesBulldozersAndUncoversNeighbours) {
    // The choice is random. If bulldozers were not spared, six tries at even odds would miss that
    // only once in 64 runs.
    for (int attempt = 0; attempt < 6; ++attempt) {
        Play(Boards::OBSTACLE, Mechanics::Obstacle);
        Rules().RemoveRandomCar();
        EXPECT_FALSE(CarAt(0).isGetOut);
    }
    // Car 1 has already been taken, so only the bulldozer is left and may now be chosen.
    EXPECT_TRUE(Rules().RemoveRandomCar());

    Play("C-U-S-BL-V,C-U-S-V\nV,V");
    Rules().RemoveRandomCar();
    Wait(3);
    // A covered car is not taken, so the helicopter went to car 1, and its neighbour can now
    // drive.
    DriveOff(0);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(RoadHelpers, ARemovedBarrierStopsNobody) {
    Play(Boards::MOVE_BARRIER, Mechanics::MoveBarrier);
    EXPECT_TRUE(Rules().RemoveRandomBarrier());
    EXPECT_FALSE(Rules().RemoveRandomBarrier());
    // Car 1 goes at once, without waiting for the barrier to be carried off.
    DriveOff(1);
    Run("solve");
}

TEST_F(RoadHelpers, ABarriersFlightDoesNotSwallowTheWin) {
    Play("0,V,0\nBR-C-R-3,V,0\n0,C-U-S-V,0\n0,V,0", Mechanics::MoveBarrier);
    Rules().RemoveRandomCar();
    // The barrier's removal starts 1 s after the car's, so it is still running when the last car
    // is gone.
    Wait(1);
    Rules().RemoveRandomBarrier();
    WaitForTheEnd();
    EXPECT_EQ(Outcome(), "won");
}

} // namespace
} // namespace Vorn::Zoomjam
