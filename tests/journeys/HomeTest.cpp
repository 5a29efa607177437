/*
 * Plays through the home screen as a player would and checks what it shows, what the profile keeps
 * and which events are sent. A test starts the game with Start or StartAt, then writes to
 * PlayerData or runs commands, and restarts where the home has to come up from the changed state.
 * Taps by name then lead into a level, a popup or the gem shop, and the checks read the outcome.
 */
#include "engine/animation/Skeleton.h"
#include "engine/platform/Clock.h"
#include "journeys/HomeJourney.h"
#include "ui/widgets/UIButtonDisable.h"

using namespace Vorn;

namespace {

using HomeScreen = HomeJourney;

// In seconds, the unit in which the driver's clock is moved: three days come to 259200.
constexpr double DAY = 86400;

TEST_F(HomeScreen, ANewPlayerPlaysFromItAndLockedEntriesOnlySayWhen) {
    Start();
    for (const auto& [entry, answer] :
         {std::pair("tabGold", "Unlocks at level 4"), {"ticketCooldown", "Level 4 Unlock"}}) {
        Tap(entry);
        WaitFor(answer);
        // The answer is a passing notice, so it has to be gone after three seconds; a label that
        // stays on the screen would fail here.
        Wait(3);
        EXPECT_FALSE(Sees(answer)) << entry;
    }
    EXPECT_TRUE(SentEvents("show_gemshop").empty());

    Tap("btnPlay");
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
    EXPECT_FALSE(Shows(Home()));
    EXPECT_EQ(LastEvent("click_play")["mode"], "normal");
    EXPECT_EQ(LastEvent("click_play")["id_screen"], "home");
}

TEST_F(HomeScreen, ShowsExactlyOneStartButtonAndTheLastRuleWins) {
    // Nothing undoes a row's flag before the next row runs, so the order matters: the level 10 row
    // comes last, with both mode flags already set, and its rescue button still has to win.
    const struct {
        int level;
        const char* setUp;
        std::string button;
    } cases[] = {
        {3, "", "btnPlay"},
        {3, "flag challengeModeVersion 2", "btnChallengeStart"},
        {3, "flag isHaveUnpuzzleModeV2 true", "btnEscapeStart"},
        {10, "set isChallengeUnlockV2Shown true", "btnRescuePlay"},
    };
    Start();
    for (const auto& rule : cases) {
        PlayerData().level = rule.level;
        Run(rule.setUp);
        Restart();
        // Asking for all four buttons on each row catches a second one left showing as well as a
        // missing one.
        for (const char* button : {"btnPlay", "btnChallengeStart", "btnEscapeStart", "btnRescuePlay"})
            EXPECT_EQ(IsShown(button), button == rule.button) << rule.button << ": " << button;
    }
}

TEST_F(HomeScreen, ASkippedRescueLeavesTheMapAndOnlyOneIsSkipped) {
    StartAt(10);
    EXPECT_TRUE(IsShown("rescueCarFlag") && IsShown("SagaMapItem-10/rescueCar"));
    Hammer("btnRescueSkip");
    Wait(1.2);
    EXPECT_EQ(PlayerData().levelRescue, 2);
    EXPECT_TRUE(IsShown("btnPlay") && IsShown("SagaMapItem-10/textLevel") && IsShown("SagaMapItem-10/levelFlag"));
    EXPECT_FALSE(IsShown("rescueCarFlag"));
}

TEST_F(HomeScreen, WithoutLivesPlayOffersMoreFromLevelFiveAndTheGemTabMovesOver) {
    StartAt(5, "flag hasLifeToPlay true");
    EXPECT_TRUE(CanTap("tabLivesToPlay/btnBar"));
    EXPECT_FALSE(IsShown("tabTicket"));
    Tap("tabGem");
    EXPECT_EQ(SentEvents("show_gemshop").size(), 1u);
    Tap("ScreenShopGem/btnBack");

    PlayerData().nextClaimedFreeLifeTime = Clock::Now().AddMinutes(20).Ticks();
    PlayerData().livesToPlay = 0;
    Tap("btnPlay");
    EXPECT_TRUE(Shows(UI().GetPopUpMoreLivesToPlay()));
    Tap("PopUpMoreLivesToPlay/btnClose");
    // The lives are still at 0 and just the level drops from 5 to 4, so this tap shows that the
    // limit begins at level five.
    PlayerData().level = 4;
    Tap("btnPlay");
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
}

// The rows share one profile, so each count builds on the row before. A jump of several days still
// adds one, not one for each day.
TEST_F(HomeScreen, TheDayRollsOverOnceAndNeverBackwards) {
    StartAt(3, "set giftBoxDailyChallengeClaimed true\nset levelDailyChallenge 3");
    // Set back, the clock makes the day it shows the last one, and the true date is a new day again.
    for (const auto& [days, count] : {std::pair(0, 1), {-3, 1}, {3, 2}, {0, 2}, {5, 3}}) {
        driver.MoveClock(days * DAY);
        Restart();
        EXPECT_EQ(PlayerData().dailyChallengeCount, count) << days;
        // At count 1 both values are still those given to StartAt. The first new day clears the
        // claim and puts the challenge level back from 3 to 1.
        EXPECT_EQ(PlayerData().giftBoxDailyChallengeClaimed, count == 1);
        EXPECT_EQ(PlayerData().levelDailyChallenge, count == 1 ? 3 : 1);
    }
}

TEST_F(HomeScreen, TheDailyChallengeDoesNotOpenOverALevelStartedMeanwhile) {
    StartAt(8);
    WinAndGoHome();
    // One step is too short for the home to open the daily challenge by itself, so Play is pressed
    // first. The two seconds afterwards give a late popup the time to show up wrongly over the
    // level.
    driver.Step();
    driver.Tap("btnPlay");
    Wait(2);
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
}

TEST_F(HomeScreen, TheSecondChallengeVersionIsIntroducedOnce) {
    StartAt(6, "flag challengeModeVersion 2");
    EXPECT_FALSE(CanTap("btnDarkBG") || IsShown("btnChallengeV2"));
    Tap("btnDarkBG");
    WaitUntil([&] { return CanTap("btnChallengeV2"); });
    Restart();
    EXPECT_FALSE(Shows(UI().GetPopUpHomeChallenge()));
    EXPECT_TRUE(CanTap("btnChallengeV2"));
}

TEST_F(HomeScreen, ThePlainHomeOpensEscapeAtLevelFive) {
    StartAt(4, "flag isHaveUnpuzzleMode true");
    EXPECT_TRUE(Sees("Level 4") && Sees("Lv 5 unlock"));
    EXPECT_FALSE(CanTap("btnPlayEscapeMode"));
    // The restart stands last so that the home comes up with both values set. The 7 in "Escape 7"
    // comes from levelUnpuzzle, not from the saga level 5.
    Run("set level 5\nset levelUnpuzzle 7\nrestart");
    EXPECT_TRUE(Sees("Escape 7") && CanTap("btnPlayEscapeMode"));
    Tap("btnPlayNormalMode");
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
}

TEST_F(HomeScreen, OnlyUnlockedEntriesAskForAttentionAndTheyRestWhenTheHomeHides) {
    StartAt(4);
    Wait(60);
    EXPECT_EQ(Home().btnDailyChallenge->GetNode().Get<Skeleton>()->Current(), "");
    // This reference is read again after Play, so it relies on the home being hidden and not
    // destroyed.
    const Skeleton& wheel = *Home().btnLuckyWheel->GetNode().Get<Skeleton>();
    EXPECT_EQ(wheel.Current(), "spin");
    Tap("btnPlay");
    EXPECT_EQ(wheel.Current(), "");
}

TEST_F(HomeScreen, SettingsAreKeptAndAMoveFromTheDefaultIsRemembered) {
    Start();
    Tap("btnSetting");
    EXPECT_FALSE(PlayerData().changedMusic || PlayerData().changedSound || PlayerData().changedVibration);
    // Music is switched twice and ends off, where it began, yet it must count as changed. Sound
    // and vibration are switched once each.
    for (const char* toggle : {"toggleMusic", "toggleMusic", "toggleSound", "toggleVibration"})
        Tap(toggle);
    Restart();
    Tap("btnSetting");
    const PlayerSecret& player = PlayerData();
    EXPECT_TRUE(!player.musicOn && player.soundOn && !player.VibrationOn());
    EXPECT_TRUE(player.changedMusic && player.changedSound && player.changedVibration);
    Tap("toggleSound");
    EXPECT_FALSE(player.soundOn);
}

TEST_F(HomeScreen, OnlyLovingItEndsTheRatingQuestion) {
    Start();
    for (const auto& [button, answer] :
         {std::pair("PopUpRating/btnClose", "close"), {"noThanksButton", "nothanks"}, {"loveItButton", "loveit"}}) {
        // Checked at the start of each pass, this shows that neither closing nor declining ended
        // the question. The loving answer has to stay last, since it sets the flag.
        EXPECT_FALSE(PlayerData().alreadyRated);
        UI().EnqueuePopup(UI().GetPopUpRating());
        Tap(button);
        Wait(0.5);
        EXPECT_EQ(LastEvent("click_btn_feature_rating")["id_button"], answer);
        EXPECT_FALSE(IsShown("PopUpRating"));
    }
    EXPECT_TRUE(PlayerData().alreadyRated);
}

} // namespace
