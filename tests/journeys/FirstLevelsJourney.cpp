#include "journeys/LevelJourney.h"
#include "support/Road.h"

using namespace Vorn;

namespace {

/// A new player with the shipped configuration, who does nothing but tap.
class FirstLevels : public LevelJourney {
protected:
    /// Taps on, past rewards, ads, tips and whatever the home has to say, until a level is in play.
    void GoOnToTheNextLevel() {
        const auto isInLevel = [] { return Shows(UI().GetScreenInGame()); };
        for (int looks = 0; !driver.RunUntil(isInLevel, 1.5); ++looks) {
            ASSERT_LT(looks, 20) << "stuck before " << testing::PrintToString(Texts());
            if (IsAdShowing())
                WatchAd(driver);
            else if (Shows(UI().GetScreenDailyChallenge()))
                // It opens by itself once it is unlocked, when the player lingers on the way home.
                Tap("btnHome");
            else
                TapFirstOf({"btnFinishAd", "btnNoThanks", "btnNextLuckyWheel", "btnClose", "btnRescuePlay", "btnPlay",
                            "btnBack"});
        }
        Playtest::ClosePopups(driver);
    }

    void TapFirstOf(std::initializer_list<const char*> names) {
        if (const auto name = std::ranges::find_if(names, [&](const char* name) { return CanTap(name); });
            name != names.end())
            Tap(*Playtest::FindTap(*name).point);
    }

    /// Wins levels, rescues among them, until that saga level is in play.
    void PlayUpTo(int level) {
        const auto isRescue = [] { return PlayerData().currentGameMode == GameMode::Rescue; };
        while ((PlayerData().level < level || isRescue()) && !HasFatalFailure()) {
            Run("solve");
            WaitFor(isRescue() ? "RESCUE SUCCESSFUL!" : "CONGRATULATION!");
            rescues += isRescue();
            GoOnToTheNextLevel();
        }
    }

    void UseHelperForAnAd(std::string_view button) {
        WaitForAds(driver);
        Tap(button);
        Tap("btnUseHelperAds");
        WatchAd(driver);
    }

    int rescues = 0;
};

TEST_F(FirstLevels, FromTheFirstStartThroughLevelTwelve) {
    Start();
    Tap("btnPlay");
    WaitUntil([] { return IsShown("tutorialHand"); });
    EXPECT_EQ(GamePlay().gamePlayType, GamePlayType::DriveOut);
    PlayUpTo(2);
    EXPECT_EQ(PlayerData().gold, GetGamePlayData().goldRewardCurrentLevel);

    PlayUpTo(5);
    CrashACar(driver);
    Tap("btnContinueAds");
    WatchAd(driver);
    EXPECT_EQ(LastEvent("sra_position")["position"], "continue");
    Wait(1);
    CrashACar(driver);
    Tap("btnRetry");
    WaitFor("Level 5");

    PlayUpTo(6);
    UseHelperForAnAd("btnHint");
    EXPECT_EQ(PlayerData().hintCount, 1);
    const int cars = CarsIn();
    UseHelperForAnAd("btnHelper");
    WaitUntil([&] { return CarsIn() == cars - 1; });

    PlayUpTo(7);
    Tap("btnSettings");
    WaitFor("Paused");
    Tap("btnClose");

    PlayUpTo(13);
    EXPECT_GE(rescues, 1);
    EXPECT_EQ(PlayerData().ticket, 3);
    const int gold = PlayerData().gold;
    EXPECT_GE(gold, 9 * 15 + 10);

    Restart();
    EXPECT_EQ(PlayerData().level, 13);
    EXPECT_EQ(PlayerData().gold, gold);
    GoOnToTheNextLevel();
    WaitFor("Level 13");
}

} // namespace
