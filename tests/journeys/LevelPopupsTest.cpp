/*
 * Plays real levels through taps and checks what the popups over a board, the pause popup and the
 * way home do to the player. A test starts the game with its flags, writes the profile fields it
 * depends on, opens a level and taps; then it reads back gems, lives, hearts, the screen in front
 * and the last event sent. The order matters: StartWith comes before the profile is set, and
 * remote values are written before StartWith. Double taps recur because a second tap must not pay
 * twice or reach the board. A table-driven suite at the end repeats one such check over five
 * screens.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "journeys/LevelJourney.h"
#include "playtest/Script.h"
#include "ui/level/ScreenLevelLose.h"
#include "ui/screen/ScreenHandle.h"

#include <nlohmann/json.hpp>

using namespace Vorn;

namespace {

class LevelPopups : public LevelJourney {
protected:
    /// "12+" for two hearts and the plus, "12E" with the extra one.
    static std::string Hearts() {
        std::string hearts;
        // Marks are added in the order of this list, not by place on the screen, so equal states
        // give equal strings: both plain hearts and the plus give "12+", and one heart left gives
        // "1".
        for (const auto& [node, mark] :
             {std::pair{"imgFirstHeart", '1'}, {"imgSecondHeart", '2'}, {"imgExtraHeart", 'E'}, {"imgIconAdd", '+'}})
            if (IsShown(node))
                hearts += mark;
        return hearts;
    }

    static void SetRemoteValues(std::string_view json) {
        Files::Write(Device::DataFolder() / "remote-config.json", json);
    }

    /// As an impatient player would, as soon as it takes a tap.
    void DoubleTap(std::string_view name) {
        // A failed assertion leaves only this helper, without tapping; the test that called it
        // goes on.
        ASSERT_TRUE(CanTap(name));
        // The point is worked out once, before the first tap, so the second lands on the same spot
        // even when the first has closed the popup or changed what lies there.
        const Vec2 point = RectTransform::Of(*Playtest::FindNodes(name).at(0)).ScreenRect().Center();
        Tap(point);
        Tap(point);
    }
};

TEST_F(LevelPopups, AHelperCostsTwentyGemsOnceALevelAndFortyAfter) {
    StartWith();
    // 79 pays for 20 and then 40, which leaves 19: one gem short of the 20 asked when the level is
    // played again.
    PlayerData().gem = 79;
    Play("Normal 7");
    const int cars = CarsIn();
    Tap("btnHelper");
    // Two taps, one payment: 79 - 20 = 59, and a single car is gone.
    DoubleTap("btnUseHelper");
    EXPECT_EQ(PlayerData().gem, 59);
    EXPECT_EQ(CarsIn(), cars - 1);
    EXPECT_EQ(LastUse("helicopter"), "normal gem");

    Tap("btnHelper");
    EXPECT_FALSE(IsShown("btnUseHelper"));
    Tap("btnUseHelper2");
    EXPECT_EQ(PlayerData().gem, 19);

    // Playing the level again brings back the first price and all the cars. With 19 gems the tap
    // takes nothing and opens the gem panel instead.
    Play("Normal 7");
    Tap("btnHelper");
    Tap("btnUseHelper");
    EXPECT_EQ(PlayerData().gem, 19);
    EXPECT_EQ(CarsIn(), cars);
    EXPECT_TRUE(Shows(UI().GetPopUpHelperGemHelicopter()) && IsShown("buyGemPopUp"));
}

TEST_F(LevelPopups, AnAdCountsAsAUseAndTowardsTheDailyLimit) {
    StartWith({"isLimitRewardAds true"});
    // One ad is left for the day: the one watched below is the eighth, after which the popup reads
    // "0 times left" and the ad button is gone.
    PlayerData().totalRewardWatchedToday = 7;
    Play("Normal 7");
    Tap("btnHelper");
    Tap("btnUseHelperAds");
    WatchAd(driver);
    EXPECT_EQ(PlayerData().helperHelicopterCount, 1);
    EXPECT_EQ(LastEvent("sra_position")["position"], "remove");

    Tap("btnHelper");
    // The second price shows although no gems were spent, since the helper won by the ad was this
    // level's first use.
    EXPECT_TRUE(IsShown("btnUseHelper2") && Sees("0 times left"));
    EXPECT_FALSE(IsShown("btnUseHelperAds"));
}

TEST_F(LevelPopups, TheBoosterLifeIsOfferedOnceALevelForGemsOrAnAd) {
    StartWith({"hasLifeCollision true"});
    // Exactly the price, so the purchase ends at 0.
    PlayerData().gem = 15;
    Play("Normal 6");
    EXPECT_EQ(Hearts(), "12+");
    DoubleTap("btnBuyLife");
    EXPECT_EQ(PlayerData().gem, 0);
    EXPECT_EQ(Hearts(), "12E");
    // A refused purchase sends this event too, with buy_successful "0", so a count of one proves
    // that the second tap was not taken even as a failed try.
    EXPECT_EQ(SentEvents("click_btn_boosterlife").size(), 1u);

    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CONTINUE);
    EXPECT_FALSE(Shows(UI().GetPopUpBoosterLife()));
    // The extra heart goes first and then the second one: "12E", "12", "1". The plus does not come
    // back in between.
    for (const char* hearts : {"12", "1"}) {
        GetZoomjamData().OnLivesCollision([] {});
        EXPECT_EQ(Hearts(), hearts);
    }

    // The gems are at 0 from the first purchase, so the gem button is refused here, and the ad
    // gives the third life instead.
    Play("Normal 6");
    Tap("btnBuyLife");
    EXPECT_EQ(LastEvent("click_btn_boosterlife")["buy_successful"], "0");
    EXPECT_TRUE(Sees("Not enough gems"));
    Tap("btnWatchAds");
    WatchAd(driver);
    EXPECT_EQ(GetZoomjamData().remainingLives, 3);
    EXPECT_EQ(LastEvent("sra_position")["position"], "booster_life");
}

TEST_F(LevelPopups, AnExtraLifeIsSavedForTheNextLevels) {
    StartWith({"hasLifeCollision true"});
    PlayerData().gem = 100;
    Play("Normal 4");
    Tap("btnAddHeart");
    // Costs 40 once, however many taps: 100 - 40 = 60, checked after the restart.
    DoubleTap("btnBuyLife");
    EXPECT_EQ(Hearts(), "12E");
    EXPECT_EQ(LastEvent("click_btn_extralife")["buy_successful"], "1");

    // Starting again shows that the purchase was kept in the saved profile and not just in the
    // running game.
    Restart();
    EXPECT_EQ(PlayerData().gem, 60);
    EXPECT_EQ(PlayerData().levelExtraLivesLeft, 3);
    Play("Normal 6");
    EXPECT_EQ(Hearts(), "12E");
    EXPECT_TRUE(GamePlay().IsPlaying());
}

TEST_F(LevelPopups, AGemCounterLiesClearOfTheHudBeneathIt) {
    const auto expectClearOfHud = [](std::string_view counter) {
        for (const char* name : {"plate", "txtLevel", "btnReplay", "btnSettings", "groupImageLevelTimer"}) {
            const std::string beneath = fmt::format("ScreenInGame/{}", name);
            // The pieces of the HUD differ between levels, so one that is not shown is passed over
            // and the same list serves each level.
            if (IsShown(beneath)) {
                EXPECT_FALSE(Overlap(counter, beneath)) << counter << " over " << name;
            }
        }
    };
    // The hard level's title carries a trophy, which makes it the widest.
    StartWith();
    // With a hint in stock the bulb would spend it; at zero it opens the offer whose gem counter
    // is measured.
    Run("set helperHintAmount 0");
    for (const char* level : {"Normal 7", "ChallengeHard 12"}) {
        SCOPED_TRACE(level);
        Play(level);
        Tap("btnHint");
        Wait(1);
        expectClearOfHud("PopUpHelperGemHint/btnEnergyBar");
        Tap("PopUpHelperGemHint/btnClose");
    }

    StartWith({"hasLifeCollision true"});
    Play("Normal 6");
    Wait(1);
    expectClearOfHud("PopUpBoosterLife/btnEnergyBar");
    Tap("PopUpBoosterLife/btnClose");
    Tap("btnAddHeart");
    Wait(1);
    expectClearOfHud("PopUpExtraLife/btnEnergyBar");
}

TEST_F(LevelPopups, AReplayComesAfterItsInterstitialAndTakesALife) {
    StartWith({"hasLifeToPlay true"});
    Play("Normal 12");
    Tap("btnSettings");
    WaitFor("Max");
    Tap("btnRestart");
    // The life is still there while the interstitial is up; it goes from 5 to 4 only after the ad.
    EXPECT_EQ(PlayerData().livesToPlay, 5);
    WatchAd(driver);
    EXPECT_EQ(LastEvent("sfa_position")["position"], "replay");
    EXPECT_EQ(PlayerData().livesToPlay, 4);
    EXPECT_EQ(SentEvents("use_replay_1").size(), 1u);
    EXPECT_TRUE(GamePlay().IsPlaying());

    Tap("btnSettings");
    // Matches the start of a countdown such as 19:57, which has replaced "Max" now that a life is
    // missing.
    WaitFor("19:5");
    Tap("btnRestart");
    // The second replay follows too soon for another interstitial, so the count stays at one while
    // the replay itself is still counted.
    EXPECT_EQ(SentEvents("sfa_position").size(), 1u);
    EXPECT_EQ(PlayerData().replayCount, 2);
    EXPECT_TRUE(GamePlay().IsPlaying());
}

TEST_F(LevelPopups, AReplayIsReportedOnlyAtTheRemotelyChosenLevel) {
    SetRemoteValues(R"({"Hard_Level_Position": "7", "Hard_Level_Seed": "30"})");
    for (const auto& [flag, feature] :
         {std::pair{"isHaveRemoteStuckPoint true", "stuck_point"}, {"levelDifficultyVersion 3", "level_v3"}}) {
        // The first flag switches the stuck point off, and the row's own flag comes after it. The
        // first row thus turns it on again, while the second leaves it off so that only the
        // difficulty version can cause the report.
        StartWith({"isHaveRemoteStuckPoint false", flag});
        // Counted anew in each round, so reports from the round before do not matter.
        const size_t before = SentEvents("rm_cf_click_btn_replay").size();
        for (const char* level : {"Normal 6", "Normal 7"}) {
            Play(level);
            Tap("btnSettings");
            Tap("btnRestart");
        }
        // Both levels are replayed but only level 7 matches the remote position, hence one more
        // and not two.
        EXPECT_EQ(SentEvents("rm_cf_click_btn_replay").size(), before + 1);
        EXPECT_EQ(LastEvent("rm_cf_click_btn_replay")["feature_rm_cf"], feature);
        EXPECT_EQ(LastEvent("rm_cf_click_btn_replay")["data_level_seed"], "30");
    }
}

TEST_F(LevelPopups, AReplayWithNoLifeLeftGoesHomeAndOffersMore) {
    StartWith({"hasLifeToPlay true"});
    Play("Normal 6");
    // Ten minutes ahead, so that no free life falls due while the test runs.
    PlayerData().nextClaimedFreeLifeTime = Clock::Now().AddMinutes(10).Ticks();
    PlayerData().livesToPlay = 0;
    PlayerData().gem = 20;
    Tap("btnSettings");
    Tap("btnRestart");
    EXPECT_TRUE(Shows(UI().GetScreenHomeSaga()));
    EXPECT_EQ(PlayerData().replayCount, 1);

    Tap("btnWatchAds");
    WatchAd(driver);
    EXPECT_EQ(LastEvent("lives_increase")["id_button"], "add_lives_ads");
    // Here both taps count. The first pays 15 of the 20 gems and brings the lives from 1, won by
    // the ad, to 2; the second finds 5 gems, too few, and opens the gem panel.
    DoubleTap("btnBuyLife");
    EXPECT_EQ(PlayerData().livesToPlay, 2);
    EXPECT_EQ(PlayerData().gem, 5);
    EXPECT_TRUE(IsShown("buyGemPopUp"));
}

TEST_F(LevelPopups, ALivesCountdownThatIsAlreadyPastShowsZero) {
    StartWith();
    // Fewer than the full five, so there is a countdown to show.
    PlayerData().livesToPlay = 2;
    PlayerData().nextClaimedFreeLifeTime = Clock::Now().AddMinutes(-3).Ticks();
    UI().ShowScreen(UI().GetPopUpMoreLivesToPlay());
    Wait(1);
    EXPECT_TRUE(Sees("00:00"));
}

TEST_F(LevelPopups, HomeLeavesEveryModeWithItsOwnEvent) {
    StartWith({"hasLifeToPlay true"});
    // Each row holds the level, the event that leaving it sends, and the key and value that tell
    // the mode.
    const std::array<const char*, 4> cases[] = {
        {"Normal 6", "click_btn_home", "position", "maingame_normal"},
        {"ChallengeHard 2", "click_btn_in_challenge_mode", "button", "home"},
        {"DailyChallenge 1", "click_btn_in_dailypuzzle", "id_button", "home_setting"},
        {"Rescue 2", "click_btn_home_setting", "count", "4"},
    };
    for (const auto& [level, event, key, value] : cases) {
        Play(level);
        Tap("btnSettings");
        Tap("btnHome");
        EXPECT_EQ(LastEvent(event)[key], value);
        EXPECT_TRUE(Shows(UI().GetScreenHomeSaga()));
        EXPECT_EQ(GetZoomjam().CurrentResource(), "");
    }
    // Of the four exits just one costs a life, 5 to 4.
    EXPECT_EQ(PlayerData().livesToPlay, 4);
}

TEST_F(LevelPopups, LeavingDuringARaceAsksFirst) {
    StartWith({"isHaveWinStreak true"});
    Play("Normal 6");
    PlayerData().isInWinStreak = true;
    // An hour ahead keeps the race running for the whole test.
    PlayerData().endWinStreakTime = Clock::Now().AddMinutes(60).Ticks();
    Tap("btnSettings");
    Tap("btnRestart");
    WaitUntil([] { return Shows(UI().GetPopUpLoseProgressWinStreak()); });
    // Nothing is replayed until the player confirms with the quit button.
    EXPECT_EQ(PlayerData().replayCount, 0);

    Tap("btnQuit");
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_EQ(LastEvent("lose_winstreak")["type_lose"], "replay");
    EXPECT_EQ(PlayerData().replayCount, 1);
}

TEST_F(LevelPopups, OnlyThePressThatReachesTheRemoteLimitIsReported) {
    // The value is itself JSON inside a string, with its numbers as strings too.
    SetRemoteValues(R"({"Custom_Unique_Event": "{\"continue\": \"2\", \"retry\": \"3\"}"})");
    StartWith();
    // Each pair is the total after one more press of both buttons. With limits of 2 and 3,
    // continue is reported at the second press, retry at the third, and the fourth adds nothing.
    for (const auto& [continues, retries] : {std::pair{0u, 0u}, {1u, 0u}, {1u, 1u}, {1u, 1u}}) {
        ScreenLevelLose::ClickBtnContinue();
        ScreenLevelLose::ClickBtnRetry();
        EXPECT_EQ(SentEvents("click_btn_continue_unique").size(), continues);
        EXPECT_EQ(SentEvents("click_btn_retry_unique").size(), retries);
    }
}

// The button must be one whose tap changes the outcome at once, or the last check of the test
// cannot pass.
struct OverPlayCase {
    const char* flag;
    /// Brings the screen up over a level in play.
    const char* script;
    const char* screen;
    const char* button;
};

const OverPlayCase OVER_PLAY[] = {
    {"hasLifeCollision true", "start Normal 6", "PopUpBoosterLife", "btnBuyLife"},
    {"isHaveImproveNotice true", "start Normal 8", "PopUpTutorialImproveNotice", "btnGotIt"},
    {"hasGemShop true", "start Normal 7\nwait 0.5\ntap btnHelper", "PopUpHelperGemHelicopter", "btnUseHelper"},
    {"isHaveOutOfMove true", "start Normal 7\nwait 0.5\nlose OutOfMoves", "ScreenLevelLose", "btnAddMoves"},
    {"hasGemShop true", "start Normal 6\nwait 0.5\nsolve", "ScreenLevelWin", "btnGoldReward"},
};

class EachScreenOverPlay : public LevelPopups, public testing::WithParamInterface<OverPlayCase> {
protected:
    /// What a tap could change: the screen in front, the profile, an ad.
    static std::string Outcome() {
        // Whole dumps are compared, so a change to any field in them shows without the test naming
        // it.
        return fmt::format("{} {} {}", Playtest::ReadState("focus").dump(), Playtest::ReadState("profile").dump(),
                           IsAdShowing());
    }
};

TEST_P(EachScreenOverPlay, TakesATapOnlyOnceItHasBeenSeen) {
    const OverPlayCase& opening = GetParam();
    StartWith({opening.flag});
    // Enough for the rows whose button costs gems, so that a tap which is taken does change the
    // profile.
    PlayerData().gem = 79;
    Run(opening.script);
    const ScreenUI& screen = RequireScreen(opening.screen);
    WaitUntil([&] { return screen.IsShow(); });
    const std::string before = Outcome();
    KeepTappingOnArrival(opening.button);
    EXPECT_EQ(Outcome(), before);
    // The same button must now work; otherwise a dead button would pass the check above.
    Tap(opening.button);
    EXPECT_NE(Outcome(), before);
}

INSTANTIATE_TEST_SUITE_P(LevelPopups, EachScreenOverPlay, testing::ValuesIn(OVER_PLAY));

TEST_F(LevelPopups, TheSecondTapOfADoubleOneOnGotItMovesNoVehicle) {
    // Each of these lessons has a vehicle under its button that would crash or drive off.
    const std::pair<const char*, const char*> lessons[] = {
        {"isHaveImproveNotice false", "ChallengeHard 10"},
        {"challengeModeVersion 2", "ChallengeHard 3"},
        {"isHaveImproveNotice true", "Normal 8"},
    };
    for (const auto& [flag, level] : lessons) {
        SCOPED_TRACE(level);
        StartWith({flag});
        PlayerData().level = 20;
        Play(level);
        const int cars = CarsIn();
        DoubleTap("btnGotIt");
        // Gives a vehicle hit by the second tap time to crash or leave the board before the cars
        // are counted.
        Wait(2);
        EXPECT_TRUE(GamePlay().IsPlaying());
        EXPECT_EQ(CarsIn(), cars);
        // The vehicles must be free to move again, so that they did not stay put merely because
        // they were locked.
        EXPECT_FALSE(GetZoomjam().carsController->IsLockMove());
    }
}

} // namespace
