/*
 * Plays the challenge map through its buttons, from buying a level to winning it, and checks both
 * what the map shows and what the profile holds. The fixture opens the map at a given saga level,
 * reads how a level's node looks and carries a started level through to the map again. Tests set
 * up the profile by script or by writing to it directly. Where a result must have been saved, they
 * restart the game before reading it.
 */
#include "HomeJourney.h"
#include "core/config/ChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "meta/challenge/ScreenChallenge.h"
#include "support/Road.h"

using namespace Vorn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Challenge : public HomeJourney {
protected:
    void OpenAt(int level, std::string_view setUp = {}) {
        StartAt(level, setUp);
        Open();
    }

    void Open() {
        Tap("btnChallenge");
        Wait(0.1);
    }

    /// Every look that the level's node shows.
    static std::string LookOf(int level) {
        // The names of the shown looks are joined, so a node that wrongly shows two at once gives
        // something like "UnlockedCompleted" and fails the comparison.
        std::string looks;
        for (const char* look : {"Locked", "Unlockable", "Unlocked", "PlayedFail", "Completed"})
            if (IsShown(fmt::format("Level-{}/img{}", level, look)))
                looks += look;
        return looks;
    }

    // Needs a level that has just been started. An ad may come between the win and the map, so the
    // wait has to get past it.
    void WinAndReturn() {
        Run("wait 0.5\nsolve");
        Tap("btnNext");
        WaitPastAdFor(UI().GetScreenChallenge());
        Wait(0.1);
    }

    static int HardPrice() { return Config().challengeConfig->GetUnlockChallengeHardCost(); }
};

TEST_F(Challenge, AHardLevelIsUnlockedLostReplayedAndWon) {
    OpenAt(17, "set gold 500");
    Tap("Level-2/btnUnlock");
    EXPECT_EQ(LookOf(2), "Unlocked");
    EXPECT_TRUE(IsShown("Level-2/imgReward2") && !IsShown("Level-2/imgReward1"));
    Tap("Level-2/btnPlay");
    EXPECT_EQ(LastEvent("click_btn_play_challenge")["challenge_level"], "2");
    Wait(0.5);
    Playtest::ClosePopups(driver);
    CrashACar(driver);
    WaitUntil([] { return Shows(UI().GetScreenLevelLose()); });

    // The restart shows that the loss was saved. The hints are counted only after it, so the
    // difference checked at the end is the reward of the win alone.
    Restart();
    Open();
    EXPECT_EQ(LookOf(2), "PlayedFail");
    const int hints = PlayerData().helperHintAmount;
    Tap("Level-2/btnPlayAgain");
    WinAndReturn();
    EXPECT_EQ(LookOf(2), "Completed");

    Restart();
    // One price is gone although the level was played twice, so playing again after a loss is
    // free.
    EXPECT_EQ(PlayerData().gold, 500 - HardPrice());
    EXPECT_EQ(PlayerData().helperHintAmount, hints + 1);
    EXPECT_THAT(PlayerData().playedChallengeHard, ElementsAre(2));
    EXPECT_THAT(PlayerData().completedChallengeHard, ElementsAre(2));
}

TEST_F(Challenge, AHardLevelGoesOnSaleOnceItsSagaLevelIsWon) {
    OpenAt(20);
    EXPECT_EQ(LookOf(3), "Unlockable");
    EXPECT_EQ(LookOf(4), "Locked");
    EXPECT_TRUE(Sees("Complete\nlevel 20"));
    Tap("btnBack");
    // The profile's level is the one to be played next, so 21 means that level 20 is won. The map
    // is left before the change and opened again after it.
    PlayerData().level = 21;
    Open();
    EXPECT_EQ(LookOf(4), "Unlockable");
}

TEST_F(Challenge, AnUnlockNeedsTheWholePriceAndTakesItOnce) {
    OpenAt(17);
    // One coin short is the closest a refusal can come to a sale, and repeated taps must neither
    // take gold nor unlock anything.
    PlayerData().gold = HardPrice() - 1;
    Hammer("Level-1/btnUnlock");
    EXPECT_TRUE(Sees("Not enough gold!"));
    EXPECT_EQ(LastEvent("buy_challenge")["buy"], "0");
    EXPECT_EQ(PlayerData().gold, HardPrice() - 1);
    EXPECT_THAT(PlayerData().unlockedChallengeHard, IsEmpty());
    Wait(2.6);
    EXPECT_FALSE(IsShown("txtNotEnoughGold"));

    // Gold for two levels: after the first purchase one more can be paid for, so the marks stay.
    // The second leaves 0, and they go although level 3 is still for sale.
    PlayerData().gold = 2 * HardPrice();
    Tap("Level-1/btnUnlock");
    EXPECT_TRUE(IsShown("imgNotiHard") && IsShown("Level-3/imgUnlockNoti"));
    Tap("Level-2/btnUnlock");
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_FALSE(IsShown("imgNotiHard") || IsShown("Level-3/imgUnlockNoti"));

    // With gold for three, repeated taps could pay up to three times; only one price may go.
    PlayerData().gold = 3 * HardPrice();
    Hammer("Level-3/btnUnlock");
    EXPECT_EQ(PlayerData().gold, 2 * HardPrice());
    EXPECT_THAT(PlayerData().unlockedChallengeHard, ElementsAre(1, 2, 3));
    EXPECT_TRUE(Shows(UI().GetScreenChallenge())) << "the taps left over started the level";
}

TEST_F(Challenge, TheTenthHardWinOpensTheCrazyLadder) {
    // Ten hard levels are unlocked but only nine won, so the crazy tab can be looked at while its
    // list stays hidden.
    OpenAt(52, "set gold 500\nset unlockedChallengeHard [1,2,3,4,5,6,7,8,9,10]\n"
               "set playedChallengeHard [1,2,3,4,5,6,7,8,9]\nset completedChallengeHard [1,2,3,4,5,6,7,8,9]");
    Tap("btnTabCrazy");
    EXPECT_TRUE(Sees("9/10"));
    EXPECT_FALSE(IsShown("scrollerCrazy") || CanTap("btnTabCrazy"));
    Tap("btnTabHard");
    Wait(0.6);
    EXPECT_NEAR(UI().GetScreenChallenge()->imgCar->AnchoredPosition().x, -250, 1);
    Tap("Level-10/btnPlay");
    WinAndReturn();

    Tap("btnTabCrazy");
    EXPECT_FALSE(IsShown("crazyUnlockCondition"));
    Tap("Level-1/btnUnlock");
    EXPECT_TRUE(Sees("x2"));
    const int helicopters = PlayerData().helperHelicopterAmount;
    Tap("Level-1/btnPlay");
    WinAndReturn();
    // Both ladders have a node named Level-1, so the path names the crazy list.
    EXPECT_TRUE(IsShown("scrollerCrazy/Level-1/imgCompleted"));

    Restart();
    // Only the crazy price is missing, as the tenth hard level was already unlocked by the setup.
    EXPECT_EQ(PlayerData().gold, 500 - Config().challengeConfig->GetUnlockChallengeCrazyCost());
    EXPECT_EQ(PlayerData().helperHelicopterAmount, helicopters + 2);
    EXPECT_THAT(PlayerData().completedChallengeCrazy, ElementsAre(1));
}

TEST_F(Challenge, TheMapOpensAtTheLowestOpenLevelOrElseAtTheLastPlayed) {
    // The unlocked list is out of order: 60 comes first and 3 is won, so the lowest level still
    // open is 37. Once 3 is the only one unlocked, nothing is open and the map falls back to level
    // 74, which is also the last it has.
    OpenAt(402, "set levelChallengeHard 74\nset unlockedChallengeHard [60,3,37]\nset completedChallengeHard [3]");
    EXPECT_TRUE(CanTap("Level-37/btnPlay"));
    Tap("btnBack");
    Run("set unlockedChallengeHard [3]");
    Open();
    EXPECT_TRUE(CanTap("Level-74/btnUnlock"));
    EXPECT_FALSE(IsShown("Level-75"));
}

} // namespace
