/*
 * Plays levels of the different modes and checks the controls around the board: which buttons can
 * be tapped, how helpers and skips are paid for, how the countdown runs and when the rating is
 * asked for. EachHud runs one test body over a table of modes, while Hud holds the separate
 * scenarios. StartWith sets flags and restarts, so it comes before changes to the profile, and
 * Play then opens the level. Outcomes are read from the profile, the shown nodes and the sent
 * events.
 */
#include "engine/canvas/input/TapGuard.h"
#include "engine/render/Camera.h"
#include "journeys/LevelJourney.h"
#include "support/Road.h"
#include "ui/hud/ChallengeInGame.h"
#include "ui/hud/RescueInGame.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/vehicle/Car.h"

using namespace Vorn;
using testing::Contains;

namespace {

// One row of the table: the flag and level to start with, and what the HUD that comes up must show
// and report.
struct HudCase {
    const char* name;
    const char* flag;
    const char* level;
    const char* title;
    // Those of the five optional buttons that can be tapped in this mode. A button left out of the
    // list must not be tappable.
    std::vector<std::string> extraButtons;
    /// What a use from stock is reported as, and the event that a click sends in this mode.
    const char* use;
    // Null where neither of the two click events may be sent.
    const char* click;
};

// The mode alone does not pick the HUD: a daily challenge has its own one without hasLifeCollision
// and shares LivesCollisionInGame with the saga when the flag is on.
const HudCase HUDS[] = {
    {"NormalInGame", "hasLifeCollision false", "Normal 6", "Level 6", {"btnSkip"}, "normal free", nullptr},
    {"ChallengeInGame",
     "hasLifeCollision false",
     "ChallengeCrazy 2",
     "Crazy 2",
     {"btnSkip"},
     "",
     "click_btn_in_challenge_mode"},
    {"DailyChallengeInGame",
     "hasLifeCollision false",
     "DailyChallenge 2",
     "Challenge 2",
     {},
     "",
     "click_btn_in_dailypuzzle"},
    {"RescueInGame", "hasLifeCollision true", "Rescue 2", "Rescue 2", {"btnSkip", "groupImageLevelTimer"}, "", nullptr},
    {"LivesCollisionInGame",
     "hasLifeCollision true",
     "Normal 4",
     "Level 4",
     {"btnSkip", "btnAddHeart"},
     "normal free",
     nullptr},
    {"LivesCollisionInGame",
     "hasLifeCollision true",
     "DailyChallenge 1",
     "Challenge 1",
     {"btnAddHeart"},
     "",
     "click_btn_in_dailypuzzle"},
    {"UnpuzzleInGame", "hasLifeCollision true", "Escape 20", "Escape 20", {"btnReplay"}, "escape free", nullptr},
};

class EachHud : public LevelJourney, public testing::WithParamInterface<HudCase> {};

TEST_P(EachHud, ShowsItsTitleAndButtonsAndSpendsHelpersFromStock) {
    const HudCase& hud = GetParam();
    StartWith({hud.flag});
    // Two of each, so that a tap that spends one leaves 1, which differs from both an untouched
    // stock and an emptied one.
    PlayerData().helperHelicopterAmount = PlayerData().helperHintAmount = 2;
    PlayerData().level = 2;
    Play(hud.level);

    EXPECT_TRUE(IsShown(hud.name));
    EXPECT_THAT(Texts(), Contains(hud.title));
    for (const char* button : {"btnSkip", "btnReplay", "btnAddHeart", "groupImageLevelTimer", "btnRemoveBarrier"})
        EXPECT_EQ(CanTap(button), std::ranges::count(hud.extraButtons, button) > 0) << button;

    Tap("btnHint");
    // Only the road board holds the button while a hint shows.
    EXPECT_EQ(CanTap("btnHint"), GamePlay().gamePlayType == GamePlayType::Unpuzzle);
    Tap("btnHelper");
    EXPECT_EQ(PlayerData().helperHintAmount, 1);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 1);
    EXPECT_EQ(LastUse("hint"), hud.use);
    EXPECT_EQ(LastUse("helicopter"), hud.use);
    EXPECT_EQ(SentEvents("use_helper_bulb_idea_1").size(), 1u);
    EXPECT_EQ(SentEvents("use_helper_plane_car_1").size(), 1u);
    // The hint and the helicopter are one click each, hence two events. The null test has to come
    // first, because comparing a std::string with a null pointer is undefined.
    for (const std::string click : {"click_btn_in_challenge_mode", "click_btn_in_dailypuzzle"})
        EXPECT_EQ(SentEvents(click).size(), hud.click && click == hud.click ? 2u : 0u);
}

// Test names must be unique and two rows share a HUD name, so the index is added:
// LivesCollisionInGame4 and LivesCollisionInGame5.
INSTANTIATE_TEST_SUITE_P(Modes, EachHud, testing::ValuesIn(HUDS),
                         [](const auto& info) { return fmt::format("{}{}", info.param.name, info.index); });

class Hud : public LevelJourney {
protected:
    template <class Layer>
    static Layer& Current() {
        // A cast to a reference throws when the layer is of another type, so a test that brings up
        // the wrong HUD fails here and does not go on with a bad pointer.
        return dynamic_cast<Layer&>(*UI().GetScreenInGame()->GetCurrentInGameLayer());
    }
};

TEST_F(Hud, TheRoundaboutHasNoButtonsAndUnlimitedMovesAreNotShown) {
    StartWith();
    Play("Normal 1");
    EXPECT_TRUE(Sees("Level 1"));
    for (const char* button : {"btnSettings", "btnHelper", "btnHint", "btnSkip"})
        EXPECT_FALSE(CanTap(button)) << button;
    Play("Normal 6");
    EXPECT_TRUE(CanTap("btnSettings"));
    EXPECT_FALSE(Sees("moves left"));

    // The level is started again after the change, and the count is read before any move. The
    // allowance is the number of cars plus five, so 20 cars would show "25 moves left".
    GetGame().isHaveOutOfMove = true;
    Play("Normal 6");
    EXPECT_TRUE(Sees(fmt::format("{} moves left", CarsIn() + 5)));
}

TEST_F(Hud, TheGameViewIsKnownBeforeTheScreenShowsAndNoControlReachesIntoIt) {
    StartWith({"hasLifeCollision true"});
    ScreenInGame& screen = *UI().GetScreenInGame();
    // Read before any level has been played. The same values must hold afterwards under two
    // different HUDs, so code that needs the view early can rely on them.
    const Vec2 size = screen.GetGameViewSize();
    const Vec3 center = screen.GetGameViewCenter();
    EXPECT_GT(size.y, 1000);

    for (const char* level : {"Normal 4", "Rescue 2"}) {
        Play(level);
        EXPECT_EQ(screen.gameView->Size(), size);
        EXPECT_EQ(screen.GetGameViewCenter(), center);
        const Rect view = screen.gameView->ScreenRect();
        for (const Button* button : screen.GetNode().GetAllInChildren<Button>()) {
            const Rect area = RectTransform::Of(button->GetNode()).ScreenRect();
            // A button has to lie wholly on one side of the view, above or below it. Half a unit
            // of overlap is allowed for rounding.
            EXPECT_TRUE(area.Max().y <= view.Min().y + 0.5f || area.Min().y >= view.Max().y - 0.5f)
                << button->GetNode().Name();
        }
    }
}

TEST_F(Hud, WithoutGemsAHelperAndASkipAreEarnedByAWholeAd) {
    StartWith({"hasGemShop false"});
    Play("Normal 6");
    const int cars = CarsIn();
    Tap("btnHelper");
    // An ad closed early earns nothing, so the number of cars stays as it was. The same tap
    // followed by a whole ad removes exactly one.
    CloseAd(driver);
    EXPECT_EQ(CarsIn(), cars);

    WaitForAds(driver);
    Tap("btnHelper");
    WatchAd(driver);
    EXPECT_EQ(CarsIn(), cars - 1);
    EXPECT_EQ(LastUse("helicopter"), "normal ads");
    EXPECT_EQ(LastEvent("sra_position")["position"], "remove");

    WaitForAds(driver);
    Tap("btnSkip");
    WatchAd(driver);
    EXPECT_TRUE(Shows(UI().GetScreenLevelWin()));
    // A skip counts as a win: the win screen shows and the profile moves on to the level after 6.
    EXPECT_EQ(PlayerData().level, 7);
    EXPECT_EQ(LastEvent("sra_position")["position"], "skip");
}

TEST_F(Hud, TheEscapeHudReplaysByItselfAndNeverAsksForGems) {
    StartWith({"isHaveUnpuzzleModeV2 true"});
    Play("Escape 20");
    EXPECT_TRUE(Sees("Moves: "));
    for (int replays = 1; replays <= 2; ++replays) {
        Tap("btnReplay");
        EXPECT_EQ(PlayerData().replayCount, replays);
    }
    EXPECT_EQ(SentEvents("click_btn_replay_escape").size(), 2u);
    // The numbered event is sent for the first replay and not again for the second, while the
    // click event above is sent for both.
    EXPECT_EQ(SentEvents("use_replay_1").size(), 1u);

    // The ad follows the tap directly, with no offer to choose from in between, unlike the hint on
    // a road level, which opens a popup with a "Free" button.
    Tap("btnHint");
    WatchAd(driver);
    EXPECT_EQ(LastUse("hint"), "escape ads");
    EXPECT_EQ(LastEvent("sra_position")["position"], "hint_escape");

    Tap("btnSettings");
    EXPECT_TRUE(IsShown("btnHome") && !IsShown("btnRestart"));
}

TEST_F(Hud, ASkipDoesNotWinALevelThatEndedDuringItsAd) {
    StartWith();
    Play("Normal 6");
    Tap("btnSkip");
    // The win arrives while the skip's ad is still running. The ad's reward then finds the level
    // already over and must not advance the profile a second time, to 8.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    WatchAd(driver);
    EXPECT_EQ(PlayerData().level, 7);
}

TEST_F(Hud, AHelperWithNothingToActOnIsNotSpent) {
    // From stock, and for a whole ad, which is earned all the same.
    for (const int stock : {1, 0}) {
        // Names the stock value in the message when a check in this pass fails.
        SCOPED_TRACE(stock);
        StartWith({"hasGemShop false"});
        PlayerData().helperHelicopterAmount = stock;
        Play("Normal 6");
        // With each car marked as out already, the helicopter has nothing left to lift.
        for (const auto& car : GetZoomjamLevel().listCar)
            car->isGetOut = true;
        Tap("btnHelper");
        if (stock == 0)
            WatchAd(driver);
        EXPECT_EQ(PlayerData().helperHelicopterAmount, stock);
        EXPECT_EQ(PlayerData().helperHelicopterCount, 0);
        EXPECT_EQ(LastUse("helicopter"), "");
        // The ad that was watched is reported even though the helper did nothing. With one in
        // stock no ad is involved, so no such event is sent.
        EXPECT_EQ(SentEvents("sra_position").size(), stock == 0 ? 1u : 0u);
    }
}

TEST_F(Hud, AHelperTakesNoTapThatAFingerBusyOnTheBoardStraysOnto) {
    using Engine::TapGuard;
    StartWith();
    PlayerData().helperHelicopterAmount = PlayerData().helperHintAmount = 1;
    PlayerData().level = 5;
    Play("Normal 5");
    // The place is kept as a point, so that the later taps land there as a finger would, whatever
    // the board is doing.
    const Vec2 helicopter = PlaceOf("btnHelper");

    // A finger busy on the vehicles slips onto a helper.
    Tap(*FreeVehiclePoint());
    // The tap must really have moved a vehicle. Otherwise the finger was not busy on the board and
    // the next check would prove nothing.
    ASSERT_EQ(GamePlay().GetMovedCount(), 1);
    // Three frames short of the limit, so that the tap on the helper still counts as a quick one.
    Wait(QUICK_TAP_SECONDS - 3 * Playtest::Driver::FRAME);
    Tap(helicopter);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 1);

    // The player sees that nothing happened and taps it again at once: that tap follows one on the helper, not on the
    // board, and is taken.
    Wait(0.2);
    Tap(helicopter);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 0);

    // A tap on the hint a short pause after one on the board is taken at once.
    Wait(1);
    Tap(*FreeVehiclePoint());
    // Waiting exactly the guard's pause has to be enough; a longer wait would not show where the
    // limit lies.
    Wait(TapGuard::PAUSE_SECONDS);
    Tap(PlaceOf("btnHint"));
    EXPECT_EQ(PlayerData().helperHintAmount, 0);
}

TEST_F(Hud, AHelpersOfferTakesADeliberateTapAndNotTheSecondOfADoubleOne) {
    StartWith();
    PlayerData().level = 5;
    Play("Normal 5");
    WaitForAds(driver);
    Tap("btnHint");
    ASSERT_TRUE(CanTap("btnUseHelperAds"));
    // The offer is opened once just to learn where its "Free" button sits. The double tap below
    // needs that point before the popup is open again.
    const Vec2 free = *Playtest::FindTap("btnUseHelperAds").point;
    Tap("btnClose");
    // Keeps the taps made so far from counting as part of the double tap that follows.
    Wait(1);

    // A double tap on the hint: its second half lands on the offer as it opens, and starts nothing.
    Tap(PlaceOf("btnHint"));
    ASSERT_TRUE(Shows(UI().GetPopUpHelperGemHint()));
    // A tenth of a second after the offer opened, the tap on "Free" is ignored. The same tap after
    // a further 0.6 seconds is taken.
    Wait(0.1);
    Tap(free);
    EXPECT_FALSE(IsAdShowing());

    // The player looks, and taps "Free": the first tap is answered.
    Wait(0.6);
    Tap(free);
    WaitUntil(IsAdShowing, 3);
}

TEST_F(Hud, ABarrierLevelTradesSkipForRemovingABarrierUntilTheNextLevel) {
    StartWith({"challengeModeVersion 2", "barrierVersion 1"});
    Play("ChallengeHard 4");
    EXPECT_FALSE(CanTap("btnSkip"));
    Tap("btnRemoveBarrier");
    WatchAd(driver);
    EXPECT_EQ(SentEvents("reward_ads_remove_barrier").size(), 1u);

    // Calling this swaps the hint for a button that skips the level. Level 8, played next, must
    // bring the usual pair back, so the swap may not carry over.
    UI().GetScreenInGame()->ShowHintBarrier(false);
    Wait(0.1);
    EXPECT_TRUE(CanTap("btnSkipLevelBarrier") && !IsShown("btnHint"));
    Play("ChallengeHard 8");
    EXPECT_TRUE(CanTap("btnSkip") && CanTap("btnHint"));
    EXPECT_FALSE(IsShown("btnSkipLevelBarrier") || IsShown("btnRemoveBarrier"));

    // A test chosen in the console applies at once, and may switch the barriers off.
    Play("ChallengeHard 4");
    // Makes sure the button is there before the version changes; without that, its absence
    // afterwards would say nothing about the change.
    ASSERT_TRUE(IsShown("btnRemoveBarrier"));
    // Set in the running game with no restart, so the next Play alone has to pick it up.
    GetGame().challengeModeVersion = 1;
    Play("ChallengeHard 5");
    EXPECT_TRUE(CanTap("btnSkip") && CanTap("btnHint"));
    EXPECT_FALSE(IsShown("btnSkipLevelBarrier") || IsShown("btnRemoveBarrier"));
}

TEST_F(Hud, TheCountdownWaitsBehindAPopupThenBlinksAndLosesTheLevel) {
    StartWith({"challengeModeVersion 2", "barrierVersion 1"});
    Play("ChallengeHard 6");
    auto& hud = Current<ChallengeInGame>();
    EXPECT_TRUE(Sees("Hard 6") && Sees("in time!"));
    Wait(3);
    EXPECT_FALSE(Sees("in time!"));

    // A bonus that arrives during the pause does not end the pause.
    Tap("btnSettings");
    // Read after the settings have opened, when the countdown already stands still, so the later
    // comparison can be exact.
    const float seconds = hud.timeCountdown;
    UI().GetScreenInGame()->AddCountdownTime(GetZoomjamLevel().GetNode(), 10);
    Wait(2);
    EXPECT_EQ(hud.timeCountdown, seconds + 10);
    Tap("btnClose");
    Wait(2);
    // Two seconds of play have now gone from the ten added: a countdown paused at 60 would have
    // risen to 70 and be at 68 here.
    EXPECT_NEAR(hud.timeCountdown, seconds + 8, 0.1);

    // From 7 the first check falls at about 6 seconds left, when the text is still white, and the
    // second at about 5.25, when it reads "00:05" and has turned away from white.
    hud.SetTimeCountdown(7, true);
    Wait(1);
    EXPECT_EQ(hud.txtTimeCountdown->GetColor(), Color::WHITE);
    Wait(0.75);
    EXPECT_TRUE(Sees("00:05"));
    EXPECT_LT(hud.txtTimeCountdown->GetColor().g, 0.2);

    WaitUntil([] { return Shows(UI().GetScreenLevelLose()); });
    EXPECT_EQ(LastEvent("show_scr_lose")["lose_type"], "timeup");
    EXPECT_EQ(LastEvent("show_scr_lose")["lose_times"], "1");

    // The time is given before the level continues, so the countdown resumes from 3 and not from
    // zero. Losing again then counts as the second loss of the same level.
    UI().GetScreenInGame()->AddCountdownTime(3);
    ScreenLevelLose::Continue();
    EXPECT_TRUE(Sees("00:03"));
    WaitUntil([] { return Shows(UI().GetScreenLevelLose()); });
    EXPECT_EQ(LastEvent("show_scr_lose")["lose_times"], "2");
}

TEST_F(Hud, ASixthBonusTextReusesTheOldest) {
    StartWith({"challengeModeVersion 2", "barrierVersion 1"});
    Play("ChallengeHard 6");
    for (int i = 0; i < 6; ++i) {
        UI().GetScreenInGame()->AddCountdownTime(GetZoomjamLevel().GetNode(), 10);
        Wait(0.15);
    }
    const auto showing = [] { return Playtest::FindNodes("fadeEffectMid").size(); };
    EXPECT_EQ(showing(), 5u);
    // The texts start 0.15 seconds apart, the last at about 0.75. By now some 1.68 seconds have
    // passed, so the fifth, begun at 0.6, has faded and the last is alone. It is gone 0.2 seconds
    // later, which puts a text's life at about one second.
    Wait(0.78);
    EXPECT_EQ(showing(), 1u);
    Wait(0.2);
    EXPECT_EQ(showing(), 0u);
}

TEST_F(Hud, ARescueRunsOutAfterAMinuteAndClosesInOnTheGoal) {
    StartWith();
    Play("Rescue 2");
    EXPECT_TRUE(Sees(GetZoomjamData().rescueType == RescueType::Ambulance ? "Save the victim!" : "Save the house!"));
    const Vec3 before = GetZoomjam().mainCamera->GetNode().Position();
    // The two waits close in on the limit from both sides: the rescue is still on just before the
    // minute is up and lost just after it.
    Wait(59);
    EXPECT_TRUE(GamePlay().IsPlaying());
    Wait(2);
    EXPECT_TRUE(Shows(UI().GetScreenLevelLose()));
    EXPECT_NE(GetZoomjam().mainCamera->GetNode().Position(), before);
}

TEST_F(Hud, TheRatingIsAskedForOnItsOwnScheduleByEachSagaHud) {
    // Starts levels 4 to 13 in turn under one flag and returns those at which the rating popup
    // came up.
    const auto askedAt = [this](const char* flag) {
        StartWith({flag});
        // StartWith marks the player as having rated, which keeps the popup out of the other
        // tests, so it has to be undone here.
        PlayerData().alreadyRated = false;
        PlayerData().levelExtraLivesLeft = 1;
        std::vector<int> levels;
        for (int level = 4; level <= 13; ++level) {
            // Stands in for levels won in this session: 0 at level 4, up to 9 at level 13.
            GetGamePlayData().totalNormalLevelCompletedThisSession = level - 4;
            // Each level is started twice. A popup on both attempts would put the level into the
            // list twice, so the expected lists also prove that it comes once per level.
            for (int attempt = 0; attempt < 2; ++attempt) {
                Run(fmt::format("start Normal {}", level));
                if (Shows(UI().GetPopUpRating()))
                    levels.push_back(level);
            }
        }
        return levels;
    };
    // Without life collisions the question returns after six levels, and with them after three.
    EXPECT_EQ(askedAt("hasLifeCollision false"), (std::vector{6, 12}));
    EXPECT_EQ(askedAt("hasLifeCollision true"), (std::vector{5, 8, 11}));
}

} // namespace
