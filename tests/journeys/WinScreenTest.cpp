/*
 * Wins levels of several modes and checks what the win screen pays, where it leads and which ads
 * and events go with it. Win starts a level and solves it, after which a test taps a button,
 * closes the game or moves on. The parameterised tests run the same three checks on the modes that
 * pay gold, and the others cover tickets, helpers, rescues and interruptions. Player data persists
 * across Restart, which is how a test tells a stored reward from one that was merely shown.
 */
#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Time.h"
#include "journeys/LevelJourney.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/UnpuzzleLevel.h"
#include "modes/unpuzzle/objects/Car.h"
#include "playtest/solve/RoadSolver.h"
#include "support/Road.h"
#include "ui/hud/RescueInGame.h"
#include "ui/tutorial/TutorialController.h"
#include "zoomjam/vehicle/Car.h"

using namespace Vorn;
using testing::Contains;

namespace {

class WinScreen : public LevelJourney {
protected:
    // Returns once the solve command is done, so a caller that needs a later state of the screen
    // has to wait for it.
    void Win(std::string_view modeAndLevel) {
        Play(modeAndLevel);
        Run("solve");
    }

    // This belongs to the level being played, so tests that restart copy it first.
    static int LevelGold() { return GetGamePlayData().goldRewardCurrentLevel; }
    void WaitForScreen(std::string_view name) {
        WaitUntil([&] { return IsShown(name); });
    }
};

// The two positions are the values expected in the ad events: the interstitial's after the plain
// button and the rewarded ad's after the doubling button.
struct GoldCase {
    const char* layer;
    const char* level;
    const char* nextScreen;
    const char* interstitialPosition;
    const char* rewardPosition;
};

const GoldCase GOLD_WINS[] = {
    {"NormalLevelWin", "Normal 12", "ScreenHomeSaga", "next", "bonus_gold"},
    {"UnpuzzleLevelWin", "Escape 4", "ScreenInGame", "next_escape", "bonus_gold"},
    {"DailyChallengeLevelWin", "DailyChallenge 1", "ScreenDailyChallenge", "next_dailypuzzle",
     "bonus_gold_dailypuzzle"},
};

// Each case begins on the win screen with its gold still unclaimed. The ASSERTs stop a case whose
// level showed another layer or pays nothing, since the later sums would then prove little.
class EachGoldWin : public WinScreen, public testing::WithParamInterface<GoldCase> {
protected:
    void SetUp() override {
        StartWith();
        PlayerData().level = 12;
        Win(GetParam().level);
        ASSERT_TRUE(IsShown(GetParam().layer));
        ASSERT_GT(LevelGold(), 0);
        // Waiting out the delay between full-screen ads makes an interstitial due, so its absence
        // in the doubling test means something.
        Wait(GetGame().timeDelayFullAds);
    }
};

TEST_P(EachGoldWin, PaysOnceAndGoesOnThroughAnInterstitial) {
    EXPECT_THAT(Texts(), Contains(std::to_string(LevelGold())));
    // Tapping a saved point twice imitates a double tap, even if the button has been disabled or
    // removed after the first.
    const Vec2 button = *Playtest::FindTap("btnNoThanks").point;
    Tap(button);
    Tap(button);
    EXPECT_EQ(PlayerData().gold, LevelGold());
    WaitUntil(IsAdShowing);
    WatchAd(driver);
    EXPECT_TRUE(IsShown(GetParam().nextScreen));
    EXPECT_EQ(LastEvent("sfa_position")["position"], GetParam().interstitialPosition);
}

TEST_P(EachGoldWin, AnAdDoublesTheGoldAndSparesTheInterstitial) {
    const int doubled = 2 * LevelGold();
    // The offer shows the doubled sum with a plus sign before the ad, and the screen shows it
    // without one afterwards.
    EXPECT_THAT(Texts(), Contains(fmt::format("+{}", doubled)));
    Tap("btnGoldReward");
    WatchAd(driver);
    EXPECT_THAT(Texts(), Contains(std::to_string(doubled)));
    WaitForScreen(GetParam().nextScreen);
    EXPECT_EQ(PlayerData().gold, doubled);
    EXPECT_EQ(LastEvent("sra_position")["position"], GetParam().rewardPosition);
    EXPECT_TRUE(SentEvents("sfa_position").empty());
}

TEST_P(EachGoldWin, IsKeptByAPlayerWhoClosesTheGameOnIt) {
    // Copied before the restart, because the level's reward is not part of the player data read
    // afterwards.
    const int gold = LevelGold();
    Restart();
    EXPECT_EQ(PlayerData().gold, gold);
}

INSTANTIATE_TEST_SUITE_P(WinScreen, EachGoldWin, testing::ValuesIn(GOLD_WINS));

// Three ways of leaving are tried in one game: after claiming, before claiming a ticket, and while
// a rescue's bonus is still being counted. The gold of the first win stays the base for the later
// checks.
TEST_F(WinScreen, ClosingTheGameOnTheScreenPaysWhatItOwesAndNoMore) {
    StartWith();
    Win("Normal 2");
    Tap("btnNoThanks");
    const int gold = PlayerData().gold;
    ASSERT_GT(gold, 0);
    Restart();
    EXPECT_EQ(PlayerData().gold, gold);

    Win("Normal 3");
    ASSERT_TRUE(IsShown("btnNextLuckyWheel"));
    Restart();
    EXPECT_EQ(PlayerData().gold, gold);
    EXPECT_EQ(PlayerData().ticket, 1);

    // While a rescue's seconds are still being counted into gold, before its buttons show, the whole bonus is kept.
    Win("Rescue 1");
    const auto& hud = dynamic_cast<RescueInGame&>(*UI().GetScreenInGame()->inGameLayerVersion->rescueInGame);
    // The cast drops the fraction, so 57.8 seconds left are worth 57. The number is copied here
    // because the restart rebuilds the game that the reference points into.
    const int bonus = static_cast<int>(hud.timeCountdown);
    WaitFor("RESCUE SUCCESSFUL!");
    ASSERT_FALSE(IsShown("btnNoThanks"));
    Restart();
    EXPECT_EQ(PlayerData().gold, gold + bonus);
}

// The next level starts while the coins of the last one are still flying. Two seconds later the
// new level must still be on screen and no click_btn_next event may have been sent.
TEST_F(WinScreen, CoinsInFlightDoNotEndTheLevelThatReplacedTheirScreen) {
    StartWith();
    Win("Normal 6");
    Tap("btnNoThanks");
    Play("Normal 7");
    Wait(2);
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
    EXPECT_TRUE(SentEvents("click_btn_next").empty());
}

TEST_F(WinScreen, HomeIsDeafWhileTheGoldIsBeingPaid) {
    StartWith({"isHaveUnpuzzleMode true"});
    Win("Normal 2");
    Tap("btnNoThanks");
    // The tap goes to the button's place rather than through its name, so it is sent although the
    // button should not react.
    Tap(*Playtest::FindTap("btnHome").point);
    WaitForScreen("ScreenInGame");
    EXPECT_TRUE(SentEvents("click_btn_home").empty());

    const int gold = PlayerData().gold;
    // The second half taps home without claiming, and the gold stays as it was.
    Win("Normal 4");
    Tap("btnHome");
    EXPECT_TRUE(Shows(UI().GetScreenHome()));
    EXPECT_EQ(PlayerData().gold, gold);
}

// The ticket levels are 3, 7, 11 and so on, and they pay no gold. The first ticket offers
// btnLuckyWheel, the second does not.
TEST_F(WinScreen, EveryFourthLevelPaysATicketAndTheFirstLeadsToTheWheel) {
    StartWith();
    Win("Normal 3");
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_NE(PlayerData().lastTicketShowTime, 0);
    Tap("btnLuckyWheel");
    EXPECT_TRUE(Shows(UI().GetScreenLuckyWheel()));

    Win("Normal 7");
    EXPECT_FALSE(IsShown("btnLuckyWheel"));
    Tap("btnNextLuckyWheel");
    CloseCard(driver);
    EXPECT_TRUE(Shows(UI().GetScreenHomeSaga()));
    EXPECT_EQ(PlayerData().ticket, 2);
    EXPECT_EQ(PlayerData().gold, 0);
}

// Level 19 is a ticket level too, being 3 plus four times 4, but here the invitation adds the
// level's gold.
TEST_F(WinScreen, TheEscapeInvitationPaysGoldBesideTheTicket) {
    StartWith({"isHaveUnpuzzleModeV2 true"});
    Win("Normal 19");
    Tap("btnEscapeMode");
    WaitForScreen("ScreenEscape");
    EXPECT_EQ(PlayerData().ticket, 1);
    EXPECT_EQ(PlayerData().gold, LevelGold());

    Win("Escape 5");
    Wait(1);
    Tap("btnGoldReward");
    WatchAd(driver);
    WaitForScreen("ScreenEscape");
}

// Odd levels pay helicopters and even ones hints, one on the hard ladder and two on the crazy one.
// ChallengeCrazy 3 therefore shows "x2" and pays two helicopters.
TEST_F(WinScreen, ChallengesPayHelpersByLadderAndLevel) {
    StartWith();
    const std::tuple<const char*, int, int> prizes[] = {
        {"ChallengeHard 1", 1, 0}, {"ChallengeHard 2", 0, 1}, {"ChallengeCrazy 3", 2, 0}, {"ChallengeCrazy 4", 0, 2}};
    for (const auto& [level, helicopters, hints] : prizes) {
        // Clearing both amounts in each round makes the final check show this prize alone.
        PlayerData().helperHelicopterAmount = PlayerData().helperHintAmount = 0;
        Win(level);
        // One of the two numbers is 0 in each row, so their sum is the amount on the label.
        WaitFor(fmt::format("x{}", helicopters + hints));
        EXPECT_EQ(IsShown("imgFirstReward"), helicopters > 0) << level;
        Tap("btnNext");
        if (IsCardShowing())
            CloseCard(driver);
        EXPECT_TRUE(Shows(UI().GetScreenChallenge()));
        EXPECT_EQ(PlayerData().helperHelicopterAmount, helicopters) << level;
        EXPECT_EQ(PlayerData().helperHintAmount, hints) << level;
    }
}

// The second click calls the button's handler directly, so it arrives even though the ad already
// covers the button. One helicopter at the end means that the handler paid once.
TEST_F(WinScreen, ASecondClickBeforeTheInterstitialEndsPaysNothing) {
    StartWith();
    PlayerData().level = 12;
    PlayerData().helperHelicopterAmount = 0;
    Win("ChallengeHard 1");
    Wait(GetGame().timeDelayFullAds);
    Tap("btnNext");
    // The ad covers the button as soon as it is up, which a network's need not be.
    Playtest::FindNodes("btnNext").at(0)->Get<Button>()->onClick();
    WatchAd(driver);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 1);
}

TEST_F(WinScreen, WithNoAdReadyThePlainRewardIsStillThere) {
    Start();
    ChangeServices(driver, [](auto& settings) { settings.adSupply = Sdk::Local::AdSupply::NoFill; });
    // The restart brings the game up with the changed ad supply before the level is won.
    Restart();
    Win("Normal 2");
    // With no ad to show, this tap must pay nothing and must leave the plain button usable.
    Tap("btnGoldReward");
    EXPECT_EQ(PlayerData().gold, 0);
    Tap("btnNoThanks");
    EXPECT_EQ(PlayerData().gold, LevelGold());
}

TEST_F(WinScreen, ARescuePaysTheWholeSecondsLeftAndAtLeastTen) {
    StartWith();
    // The layer is looked up on each call, because the second rescue may use a different one from
    // the first.
    const auto secondsLeft = [] {
        return dynamic_cast<RescueInGame&>(*UI().GetScreenInGame()->inGameLayerVersion->rescueInGame).timeCountdown;
    };
    Win("Rescue 1");
    const int bonus = static_cast<int>(secondsLeft());
    // A bonus above ten is needed here, or the minimum could hide a wrong count of seconds.
    ASSERT_GT(bonus, 10);
    WaitFor("RESCUE SUCCESSFUL!");
    EXPECT_FALSE(IsShown("btnNoThanks"));
    Tap("btnGoldReward");
    WatchAd(driver);
    WaitForScreen("ScreenHomeSaga");
    EXPECT_EQ(PlayerData().gold, 2 * bonus);
    EXPECT_EQ(LastEvent("sra_position")["position"], "bonus_gold_rescue");

    Play("Rescue 1");
    // Less than 11 seconds left gives at most 10 whole ones, and if solving uses up some of them
    // the minimum still makes it 10.
    WaitUntil([&] { return secondsLeft() < 11; }, 200);
    Run("solve");
    Tap("btnNoThanks");
    EXPECT_EQ(PlayerData().gold, 2 * bonus + 10);
}

} // namespace
