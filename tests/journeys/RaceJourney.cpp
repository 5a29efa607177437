/*
 * Plays the win streak race as a player would, from joining it to the two prizes or a loss by
 * time, quitting or retrying. Each test begins with StartAtRace; Enter then joins with a chosen
 * number of wins, and PlayUntil carries the game from level to level by what is on the screen.
 * Hours pass by moving the game's clock, not by waiting. Gold, helpers and the end of a race are
 * mostly read after a restart, which shows that they were saved.
 */
#include "HomeJourney.h"
#include "core/flow/GamePlayData.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/platform/Clock.h"
#include "meta/home/HomeTweens.h"
#include "meta/race/ScreenHomeWinStreak.h"
#include "support/Road.h"
#include "ui/widgets/Utilities.h"

using namespace Vorn;

namespace {

// In seconds, as the script's clock command counts.
constexpr int HOUR = 3600;

class RaceJourney : public HomeJourney {
protected:
    void StartAtRace(int level = 11, std::string_view setUp = {}) {
        // The caller's lines run last and so override these: "set gem 19" leaves 19 gems, not 20.
        StartAt(level, fmt::format("flag isHaveWinStreak true\nflag isHaveRescueMode false\nset gem 20\n{}", setUp));
    }

    /// Joins for gems and comes back to the home, with some wins already made.
    void Enter(int wins = 0) {
        Tap("btnWinStreak");
        Tap("btnUseGem");
        // Written straight into the profile, so that a test need not play them: Enter(7) is one
        // win short of the eight.
        PlayerData().currentWinStreak = wins;
        Tap("btnBack");
    }

    /// Taps through popups, ads and the win screen until the condition holds, solving every level that comes up.
    void PlayUntil(const std::function<bool()>& isDone) {
        // The condition is checked before each step, so nothing is tapped once it holds. The limit
        // of 400 steps turns a game that is stuck into a failure.
        for (int step = 0; step < 400 && !isDone(); step++) {
            if (IsCardShowing())
                CloseCard(driver);
            else if (Shows(UI().GetScreenInGame()))
                Run("solve");
            else
                TapAnyOf({"btnNoThanks", "btnNextLuckyWheel", "btnClose", "btnStartWinStreak"});
            Wait(0.5);
        }
        ASSERT_TRUE(isDone());
    }

    void TapAnyOf(std::initializer_list<const char*> names) {
        // The order is the priority, and one button at most is tapped. If none can be, PlayUntil
        // looks again half a second later.
        for (const char* name : names)
            if (CanTap(name))
                return Tap(name);
    }

    // Leaves the button untapped, so that a test can note the gold before it claims.
    void PlayToPrize(const char* button) {
        PlayUntil([&] { return CanTap(button); });
    }

    void WaitForHome() {
        WaitUntil([] { return Shows(Home()); });
    }

    void ConfirmQuit() {
        Hammer("btnQuit");
        // An ad may follow the confirmation but need not, so it is closed only if it has come up.
        Wait(0.2);
        if (IsAdShowing())
            CloseAd(driver);
    }
};

} // namespace

TEST_F(RaceJourney, IsWonThroughBothPrizesAndFollowedByAPauseAndALongerRace) {
    StartAtRace(11, "set helperHintAmount 5\nset helperHelicopterAmount 1");
    Tap("btnWinStreak");
    WaitFor("Win 8 levels in a row to earn a shared reward");
    Hammer("btnUseGem");
    EXPECT_EQ(PlayerData().gem, 0);
    EXPECT_TRUE(Sees("50/ 50"));
    EXPECT_TRUE(Sees("23:59"));
    Tap("btnPlay");
    EXPECT_EQ(LastEvent("click_btn_play_winstreak")["cost_type"], "gem");

    PlayToPrize("btnClaimReward");
    EXPECT_TRUE(Sees("4/ 8"));
    Hammer("btnClaimReward");
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 2);

    PlayToPrize("btnClaimRewardAds");
    // Eight wins from level 11.
    EXPECT_EQ(PlayerData().level, 19);
    for (const char* text : {"8/ 8", "12/ 50", "x500", "1000"})
        EXPECT_TRUE(Sees(text)) << text;
    const int gold = PlayerData().gold;
    Tap("btnClaimRewardAds");
    WatchAd(driver);
    WaitForHome();

    Restart();
    // Twice the 500 that the finish pays without the ad.
    EXPECT_EQ(PlayerData().gold, gold + 1000);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 2);
    Tap("btnWinStreak");
    WaitFor("Next race in");
    // Even with the clock set far back, the pause must not grow past its 15 hours, so just under
    // 15 are left.
    Run("clock -2000000000\nwait 3");
    Tap("btnWinStreak");
    WaitFor("14h 59'");

    Run(fmt::format("clock {}", 15 * HOUR));
    Tap("btnWinStreak");
    Tap("btnWatchAds");
    WatchAd(driver);
    WaitFor("Beat 10 levels without fail");
}

TEST_F(RaceJourney, TheFinishPaysOnceWhetherItIsClaimedOrTheGameIsClosedOnIt) {
    StartAtRace();
    for (const bool claims : {true, false}) {
        // Undoes the first round, so that the second is again a first race with no pause before
        // it, and pays for joining.
        Run("set totalRacePassed 0\nset completeWinStreakTime 0\nset gem 20");
        Enter(7);
        PlayToPrize("btnClaimRewardAds");
        const int gold = PlayerData().gold;
        if (claims)
            Hammer("btnNext");
        Restart();
        EXPECT_EQ(PlayerData().gold, gold + 500) << claims;
        EXPECT_EQ(PlayerData().totalRacePassed, 1);
    }
}

TEST_F(RaceJourney, TheHalfwayGiftIsAHelperInShortSupplyOrElseGold) {
    struct Case {
        int hints, helicopters, hintsAfter, gold;
    };
    StartAtRace();
    Enter();
    // Two hints are short and go first, even with no helicopter left: 2 become 3. With three of
    // each nothing is short, and 50 gold come instead.
    for (const Case& given : {Case{2, 0, 3, 0}, Case{3, 3, 3, 50}}) {
        // The race goes on between the cases; going back to three wins puts the next win at the
        // halfway gift again.
        Run(fmt::format("set currentWinStreak 3\nset helperHintAmount {}\nset helperHelicopterAmount {}", given.hints,
                        given.helicopters));
        PlayToPrize("btnClaimReward");
        const int gold = PlayerData().gold;
        Hammer("btnClaimReward");
        Restart();
        EXPECT_EQ(PlayerData().helperHintAmount, given.hintsAfter);
        EXPECT_EQ(PlayerData().helperHelicopterAmount, given.helicopters);
        EXPECT_EQ(PlayerData().gold, gold + given.gold);
    }
}

TEST_F(RaceJourney, IsLockedUpToLevelTenAndOfferedAfterItsWin) {
    StartAtRace(10, "set gem 19");
    Tap("btnWinStreak");
    WaitFor("Unlocks at level 11");
    Tap("btnPlay");
    PlayUntil([] { return Shows(UI().GetPopUpRaceWinStreak()); });
    EXPECT_EQ(PlayerData().level, 11);

    // Neither way in may work: 19 gems are one short of the price, and the ad is closed instead of
    // watched.
    Tap("btnUseGem");
    Tap("btnCloseBuyGem");
    Tap("btnWatchAds");
    CloseAd(driver);
    Tap("btnClose");
    EXPECT_EQ(PlayerData().gem, 19);
    EXPECT_FALSE(PlayerData().isInWinStreak);
}

TEST_F(RaceJourney, RunsOutOfTimeOnTheHomeAndSurvivesAClockSetBack) {
    StartAtRace();
    Enter(3);
    WaitFor("23h 59'");
    Wait(61);
    EXPECT_TRUE(Sees("23h 58'"));

    Run("clock -2000000000");
    Tap("btnWinStreak");
    WaitFor("23:59");
    Tap("btnBack");
    // The first jump undoes the one back, and the second passes the whole day that the race lasts.
    Run(fmt::format("clock 2000000000\nclock {}\nwait 64", 24 * HOUR));
    EXPECT_EQ(SentEvents("lose_winstreak").size(), 1u);
    EXPECT_EQ(LastEvent("lose_winstreak")["type_lose"], "timeup");
    WaitForHome();

    Restart();
    EXPECT_FALSE(PlayerData().isInWinStreak);
    // Unlike a finished race, a lost one starts no pause.
    EXPECT_EQ(PlayerData().completeWinStreakTime, 0);
    EXPECT_TRUE(IsShown("noti"));
}

TEST_F(RaceJourney, TheTimeLeftOnTheHomeTurnsWithTheMinute) {
    StartAtRace();
    Enter();
    // Half a second past the whole seconds, where a refresh one second late is half a second behind.
    PlayerData().endWinStreakTime = Clock::Now().AddSeconds(150.5).Ticks();
    // Shown again after the end time was changed behind its back.
    Home().screenHomeWinStreak->OnShow();
    const Text& timeLeft = *Home().screenHomeWinStreak->txtTimeLeft;
    // The longest run of frames on which the time left shows another minute than the clock gives.
    int frames = 0, longest = 0;
    // At 60 frames a second this runs from 150.5 seconds left to about 20.5, past two changes of
    // the minute.
    for (int frame = 0; frame < 130 * 60; ++frame) {
        driver.Step();
        const int seconds = HomeTweens::SecondsUntil(PlayerData().endWinStreakTime);
        const bool isBehind =
            timeLeft.GetText() != Utilities::GetCachedCountdownTime(seconds, TimeFormat::HoursMinutes);
        frames = isBehind ? frames + 1 : 0;
        longest = std::max(longest, frames);
    }
    // One frame of lag is allowed, two in a row are not.
    EXPECT_LE(longest, 1);
}

TEST_F(RaceJourney, QuittingOrRetryingEndsItOnlyOnceConfirmed) {
    StartAtRace();
    Enter(2);
    Tap("btnStartWinStreak");
    Tap("btnSettings");
    Tap("btnHome");
    // Closing the warning must keep both the race and its wins.
    Tap("PopUpLoseProgressWinStreak/btnClose");
    EXPECT_EQ(PlayerData().currentWinStreak, 2);

    Tap("btnSettings");
    Tap("btnHome");
    ConfirmQuit();
    WaitForHome();
    EXPECT_EQ(SentEvents("lose_winstreak").size(), 1u);
    Restart();
    EXPECT_FALSE(PlayerData().isInWinStreak);

    // The first race took the 20 gems, so the second needs them anew.
    Run("set gem 20");
    Enter();
    Tap("btnStartWinStreak");
    Wait(1);
    CrashACar(driver);
    Tap("btnRetry");
    ConfirmQuit();
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_EQ(LastEvent("lose_winstreak")["type_lose"], "retry");
    EXPECT_FALSE(PlayerData().isInWinStreak);
}
