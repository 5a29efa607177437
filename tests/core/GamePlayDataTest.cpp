/*
 * Follows the lives, the race, the jigsaw pieces and the ad count of the player's profile while
 * time passes, both in the running game and between two runs. ComeBackAfter quits, moves the clock
 * and starts again, so the new run has to work from saved values. A life returns every 20 minutes
 * up to five, and most expected times follow from that period.
 */
#include "FlowFixture.h"
#include "support/Services.h"

namespace Vorn {
namespace {

constexpr double MINUTE = 60;

class GamePlayDataTest : public FlowFixture {
protected:
    // Level 10 is high enough for a given-up level to cost a life.
    GamePlayDataTest() {
        Run("flag hasLifeToPlay true\nflag isHaveWinStreak true\nflag isLimitRewardAds true\nflag sagaMapVersion 3");
        Start();
        PlayerData().level = 10;
    }

    void ComeBackAfter(double seconds) {
        driver.Quit();
        platform.Pass(seconds);
        Start();
    }

    // The saved time is in ticks; the result is negative once the life is overdue.
    double MinutesToNextLife() {
        return (DateTime(PlayerData().nextClaimedFreeLifeTime) - platform.wallClock).TotalMinutes();
    }
};

// Level 4 is free, and five losses from level 5 on empty the store. The call returns true only
// when no life was left to take, and that sixth call sends no event.
TEST_F(GamePlayDataTest, GivingUpCostsALifeFromLevelFiveOn) {
    PlayerData().level = 4;
    EXPECT_FALSE(GetGamePlayData().DecreaseLivesToPlay("replay"));
    EXPECT_EQ(PlayerData().livesToPlay, 5);
    PlayerData().level = 5;
    for (int life = 0; life < 5; ++life) {
        EXPECT_FALSE(GetGamePlayData().DecreaseLivesToPlay("replay"));
        platform.Pass(MINUTE);
    }
    // The 20 minutes count from the first loss and later losses do not restart them: the loop
    // passed five minutes, so 15 remain.
    EXPECT_NEAR(MinutesToNextLife(), 15, 0.01);
    EXPECT_TRUE(GetGamePlayData().DecreaseLivesToPlay("replay"));
    EXPECT_EQ(SentEvents("lives_reduce").size(), 5u);

    driver.MoveClock(15 * MINUTE);
    Wait(0.1);
    EXPECT_EQ(PlayerData().livesToPlay, 1);
}

TEST_F(GamePlayDataTest, LivesComeBackWhileTheGameIsClosed) {
    struct Case {
        int lives, minutesOverdue, livesAfter, minutesToNext;
    };
    // For {0, 25} one life comes when due and one 20 minutes later; five minutes into the next
    // period leave 15. With {4, 30} the store is full at five, yet the period runs on and leaves
    // 10. With {1, -5} the player is back five minutes early and gains nothing.
    for (const Case& test : {Case{4, 30, 5, 10}, {2, 70, 5, 10}, {0, 25, 2, 15}, {1, -5, 1, 5}}) {
        PlayerData().livesToPlay = test.lives;
        PlayerData().nextClaimedFreeLifeTime = platform.wallClock.AddMinutes(10).Ticks();
        ComeBackAfter((10 + test.minutesOverdue) * MINUTE);
        EXPECT_EQ(PlayerData().livesToPlay, test.livesAfter);
        EXPECT_NEAR(MinutesToNextLife(), test.minutesToNext, 0.01);
    }
}

TEST_F(GamePlayDataTest, LeavingInsideALevelCostsALifeUnlessItHasComeBack) {
    Run("start Normal 1\nset level 10");
    driver.Pause(1);
    EXPECT_FALSE(PlayerData().levelPending);
    // The life lost by leaving has returned after 20 of the 25 minutes, so the store is full
    // again.
    ComeBackAfter(25 * MINUTE);
    EXPECT_EQ(PlayerData().livesToPlay, 5);

    Run("start Normal 1\nset level 10");
    ComeBackAfter(5 * MINUTE);
    EXPECT_EQ(PlayerData().livesToPlay, 4);
    // The period starts when the game is left: 20 - 5 = 15. The next return finds no level in play
    // and so takes no second life.
    EXPECT_NEAR(MinutesToNextLife(), 15, 0.01);
    ComeBackAfter(MINUTE);
    EXPECT_EQ(PlayerData().livesToPlay, 4);
}

// The eighth win finishes the race. Its reward is paid during the restarts, and two restarts still
// give 500 gold and one passed race.
TEST_F(GamePlayDataTest, ARaceThinsOutAndPaysOnceWhenLeftAtItsFinish) {
    Run("set isInWinStreak true\nset totalPlayerRace 100");
    GetGamePlayData().OnVictory();
    EXPECT_EQ(PlayerData().totalPlayerRace, 78);
    for (int win = 1; win < 8; ++win)
        GetGamePlayData().OnVictory();
    EXPECT_EQ(PlayerData().totalPlayerRace, 12);

    ComeBackAfter(MINUTE);
    ComeBackAfter(MINUTE);
    EXPECT_EQ(PlayerData().gold, 500);
    EXPECT_EQ(PlayerData().totalRacePassed, 1);
    EXPECT_FALSE(PlayerData().isInWinStreak);

    // A win right after the race is not counted towards a new one; 15 hours later it is.
    GetGamePlayData().OnVictory();
    EXPECT_EQ(GetGamePlayData().lvlCompletedWinStreakTracking, 0);
    platform.Pass(15 * 60 * MINUTE);
    GetGamePlayData().OnVictory();
    EXPECT_EQ(GetGamePlayData().lvlCompletedWinStreakTracking, 1);
}

// Level 11 keeps the piece from level 10, and level 30 would give a fifth piece but stays at the
// cap of four.
TEST_F(GamePlayDataTest, EveryFifthLevelFromTenGivesAJigsawPieceUpToFour) {
    for (const auto& [level, pieces] : {std::pair{5, 0}, {10, 1}, {11, 1}, {15, 2}, {20, 3}, {25, 4}, {30, 4}}) {
        PlayerData().level = level;
        GetGamePlayData().OnVictory();
        EXPECT_EQ(PlayerData().jigsawPiecesSagaMap, pieces) << level;
    }
}

TEST_F(GamePlayDataTest, RewardedAdsCountToEightUntilMidnight) {
    driver.Step();
    for (int ad = 0; ad < 10; ++ad)
        GetGamePlayData().IncreaseTotalAdsWatchedToday();
    // Two seconds before midnight the count still stands; the wait then crosses into the new day
    // and clears it.
    platform.wallClock = platform.wallClock.Date().AddDays(1).AddSeconds(-2);
    driver.Step();
    EXPECT_EQ(PlayerData().totalRewardWatchedToday, 8);
    Wait(2);
    EXPECT_EQ(PlayerData().totalRewardWatchedToday, 0);
}

} // namespace
} // namespace Vorn
