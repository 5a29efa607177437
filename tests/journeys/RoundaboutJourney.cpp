/*
 * Plays roundabout levels by tapping cars and reading back where the others stand. The fixture
 * starts the first level and waits until the cars take taps; after a move, Settle does the same
 * before the next tap that should count.
 */
#include "core/flow/GamePlayGroup.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "support/Journey.h"

namespace Vorn::DriveOut {
namespace {

struct RoundaboutJourney : Journey, GameAccess {
    RoundaboutJourney() {
        Start();
        Run("start Normal 1");
        Settle();
    }

    // Looked up anew at each call, as a test may spawn another level in between.
    static CarsController& Rules() { return *GetDriveOutLevel().carsController; }

    static std::vector<int> Places() {
        std::vector<int> places;
        for (const Car* car : Rules().cars)
            places.push_back(car->curPosId);
        return places;
    }

    void Settle() {
        WaitUntil([] { return Rules().isCarClickable; });
    }
};

TEST_F(RoundaboutJourney, CarsTurnUntilOneCanLeaveAndTheLastOneOutWins) {
    EXPECT_EQ(Places(), (std::vector{2, 8, 9}));
    Tap("car0");
    Wait(0.3);
    // The car that leaves is off the list while the others are still turning.
    EXPECT_EQ(Places(), (std::vector{9, 10}));

    // Neither a car on the move nor the one that is driving away takes a tap.
    driver.Tap("car6");
    Settle();
    driver.Tap("car6");
    Wait(0.3);
    // Three taps were made, but only two count as moves.
    EXPECT_EQ(Rules().moveCount, 2);

    Run("solve");
    EXPECT_TRUE(GamePlay().IsWin());
    EXPECT_EQ(PlayerData().level, 2);
}

TEST_F(RoundaboutJourney, ACarAtTheWrongExitShowsItsBubbleAndTheOneBehindBumpsIt) {
    Tap("car7");
    EXPECT_TRUE(IsShown("car7/carMsg"));
    Tap("car6");
    EXPECT_FALSE(Rules().isCarClickable);
    Wait(1.1);
    EXPECT_FALSE(IsShown("carMsg"));
    EXPECT_TRUE(Rules().isCarClickable);
    EXPECT_EQ(Places(), (std::vector{2, 8, 9}));
    // Taps that get no car out count as moves too.
    EXPECT_EQ(Rules().moveCount, 2);
}

TEST_F(RoundaboutJourney, TheBiggerRoundaboutsWithWaitingCarsCanBeWon) {
    for (int level : {2, 3, 4}) {
        SCOPED_TRACE(level);
        Run("start Normal 1");
        GetDriveOut().m_Level = level;
        GetDriveOut().TestSpawnLevel();
        Run("solve");
        // The first level has only three cars, so this many moves show that a bigger one was
        // played.
        EXPECT_GT(Rules().moveCount, 12);
    }
}

} // namespace
} // namespace Vorn::DriveOut
