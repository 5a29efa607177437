/*
 * Loses levels in every mode and checks each way on from the lose screen: continuing for an ad or
 * gems, retrying, or going home. A test starts the game with its flags, sets gems, lives or ad
 * counts, plays a level and loses it, either by a real crash or clock, or by the scripted loss in
 * Lose. It then taps an offer and reads the result from the profile, the moves or seconds left and
 * the last event. The helpers of the shared fixture keep the order that ads need: tap, watch, be
 * back in play, then wait for the ads before another is asked for.
 */
#include "engine/canvas/input/TapGuard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "journeys/LevelJourney.h"
#include "support/Road.h"
#include "ui/hud/ChallengeInGame.h"

#include <fmt/ranges.h>

using namespace Vorn;

namespace {

class LoseScreen : public LevelJourney {
protected:
    /// For the losses that no single tap brings about.
    void Lose(std::string_view type) { Run(fmt::format("lose {}", type)); }

    // Pays for a continue by a rewarded ad watched to its end. The assertion on play resuming ends
    // only this helper, so the caller's own checks still run; the wait for the ads lets a test ask
    // for the next one straight away.
    void ContinueByAd(std::string_view button) {
        Tap(button);
        WatchAd(driver);
        ASSERT_TRUE(GamePlay().IsPlaying());
        WaitForAds(driver);
    }

    static int MovesLeft() { return GetZoomjam().carsController->GetMovesLeft(); }
    static std::string LastReward() { return LastEvent("sra_position")["position"]; }

    // Joins three fields of the last continue event: "collision gem 0" is a crash whose gem
    // payment was refused, "train ads 1" a train crash paid for by an ad.
    static std::string LastContinue() {
        const SentEvent event = LastEvent("click_btn_continue");
        return event["lose_type"] + " " + event["cost_type"] + " " + event["buy_successful"];
    }

    // Works only in a level whose current layer is a ChallengeInGame; on any other layer the cast
    // to a reference throws.
    static float SecondsLeft() {
        return dynamic_cast<ChallengeInGame&>(*UI().GetScreenInGame()->GetCurrentInGameLayer()).timeCountdown;
    }

    // Waits for the real countdown instead of forcing the loss. The limit is taken from the clock
    // as the wait begins: with 45 seconds left it allows 47.
    void LetTheClockRunOut() {
        Playtest::ClosePopups(driver);
        ASSERT_GT(SecondsLeft(), 0);
        WaitUntil([] { return GamePlay().IsGameOver(); }, SecondsLeft() + 2);
    }
};

// The two positions are what the ad events must report: rewardPosition for the rewarded ad of a
// continue, retryPosition for the interstitial of a retry.
struct CrashCase {
    const char* layer;
    const char* flag;
    const char* level;
    const char* adButton;
    const char* rewardPosition;
    const char* retryPosition;
};

// Every layer comes with and without the gem shop, because the ad button differs: btnContinueAds
// beside the gem price, plain btnContinue without it. Daily and rescue levels report positions of
// their own.
const CrashCase CRASHES[] = {
    {"NormalLevelLose", "hasGemShop true", "Normal 11", "btnContinueAds", "continue", "retry_crash"},
    {"NormalLevelLose", "hasGemShop false", "Normal 11", "btnContinue", "continue", "retry_crash"},
    {"ChallengeLevelLose", "hasGemShop true", "ChallengeHard 2", "btnContinueAds", "continue", "retry_crash"},
    {"ChallengeLevelLose", "hasGemShop false", "ChallengeCrazy 2", "btnContinue", "continue", "retry_crash"},
    {"DailyChallengeLevelLose", "hasGemShop true", "DailyChallenge 1", "btnContinueAds", "continue_dailypuzzle",
     "retry_dailypuzzle"},
    {"DailyChallengeLevelLose", "hasGemShop false", "DailyChallenge 1", "btnContinue", "continue_dailypuzzle",
     "retry_dailypuzzle"},
    {"RescueLevelLose", "hasGemShop true", "Rescue 1", "btnContinueAds", "continue_rescue", "retry_rescue"},
    {"RescueLevelLose", "hasGemShop false", "Rescue 1", "btnContinue", "continue_rescue", "retry_rescue"},
};

class EachCrash : public LoseScreen, public testing::WithParamInterface<CrashCase> {};

TEST_P(EachCrash, ContinuesForAWatchedAdAndRetriesThroughAnInterstitial) {
    const CrashCase& crash = GetParam();
    StartWith({crash.flag});
    PlayerData().level = 11;
    Play(crash.level);
    CrashACar(driver);
    ASSERT_TRUE(IsShown(crash.layer));
    WaitFor("WASTED!");

    Tap(crash.adButton);
    // An ad closed early earns nothing: the lose layer stays, and a new ad has to be ready before
    // the next try.
    CloseAd(driver);
    EXPECT_TRUE(IsShown(crash.layer));
    WaitForAds(driver);
    ContinueByAd(crash.adButton);
    EXPECT_EQ(LastReward(), crash.rewardPosition);
    // One, although the button was tapped twice: the try whose ad was closed early is not counted.
    EXPECT_EQ(PlayerData().totalContinueBtnClick, 1);

    Wait(1);
    CrashACar(driver);
    // Lets the pause between interstitials run out, so that the retry below is due one.
    Wait(GetGame().timeDelayFullAds);
    Tap("btnRetry");
    WatchAd(driver);
    EXPECT_EQ(LastEvent("sfa_position")["position"], crash.retryPosition);
    EXPECT_EQ(LastEvent("click_btn_retry")["lose_type"], "collision");
    EXPECT_EQ(PlayerData().totalRetryBtnClick, 1);
    // A retry starts the board afresh, unlike the continue before it, so no move is left on the
    // count.
    EXPECT_EQ(GetZoomjam().carsController->GetMovedCount(), 0);
    Run("solve");
}

INSTANTIATE_TEST_SUITE_P(LoseScreen, EachCrash, testing::ValuesIn(CRASHES));

// gemsLeft is what remains of 40 after one continue: 20 where gems pay for it, still 40 where an
// ad does.
struct ContinueCase {
    const char* flag;
    const char* button;
    int gemsLeft;
};

const ContinueCase CONTINUES[] = {{"hasGemShop true", "btnContinueGem", 20}, {"hasGemShop false", "btnContinue", 40}};

class EachContinue : public LoseScreen, public testing::WithParamInterface<ContinueCase> {
protected:
    /// The lose screen waits, with nothing paid and no ad on its way.
    static void ExpectNothingPaid() {
        EXPECT_TRUE(Shows(UI().GetScreenLevelLose()));
        EXPECT_FALSE(IsAdShowing());
        EXPECT_EQ(PlayerData().gem, 40);
    }
};

// Tries three ways for a finger busy with the board to hit the paying button by accident: tapping
// on as the screen arrives, pressing before it opens and releasing after, and tapping steadily
// through the opening. None may pay, yet a tap made once the screen has been seen must.
TEST_P(EachContinue, PaysOnlyForATapMeantForTheLoseScreen) {
    const ContinueCase& offer = GetParam();
    StartWith({offer.flag});
    PlayerData().SetGem(40);
    Play("Normal 7");
    CrashACar(driver);
    WaitUntil([] { return Shows(UI().GetScreenLevelLose()); });
    // Still tapping at the board from a frame after the screen has opened under the finger.
    KeepTappingOnArrival(offer.button);
    ExpectNothingPaid();
    // Noted while the screen is up, since the next steps press this spot before the screen has
    // opened again.
    const Vec2 button = PlaceOf(offer.button);

    // Down on the board before the screen opens, up on the button once it is well in view.
    Play("Normal 7");
    StartACrash(driver);
    platform.input.Press(button);
    WaitUntil([] { return Shows(UI().GetScreenLevelLose()); });
    Wait(0.5);
    // The button would take a tap by now, so the release is ignored because of where its press
    // began and not because the button is still closed.
    ASSERT_TRUE(CanTap(offer.button));
    platform.input.Release(button);
    Wait(0.1);
    ExpectNothingPaid();

    // A finger that goes on tapping from the board through the opening, hurried or steady, pays nothing in the
    // screen's first second, and then its first tap pays.
    for (const double every : {QUICK_TAP_SECONDS, STEADY_TAP_SECONDS}) {
        SCOPED_TRACE(every);
        // Set again each round, as the round before may have spent 20.
        PlayerData().SetGem(40);
        Play("Normal 7");
        StartACrash(driver);
        // Seen open at most one tap late, so that the last tap comes within a second of the opening.
        KeepTappingThrough(
            button, [] { return Shows(UI().GetScreenLevelLose()); }, Engine::TapGuard::LOOK_SECONDS - every - 0.05,
            every);
        ExpectNothingPaid();
        int taps = 0;
        // Stops as soon as a tap is taken, seen by the screen closing or an ad showing. Four tries
        // bound the loop if none ever is.
        for (; taps < 4 && Shows(UI().GetScreenLevelLose()) && !IsAdShowing(); ++taps) {
            Tap(button);
            Wait(every - 3 * Playtest::Driver::FRAME);
        }
        EXPECT_LE(taps, 2) << "the first tap once the screen has had its look pays";
        // Only the offer without the gem shop leads to an ad; paid with gems, play has already
        // resumed.
        if (IsAdShowing())
            WatchAd(driver);
        EXPECT_TRUE(GamePlay().IsPlaying());
        EXPECT_EQ(PlayerData().gem, offer.gemsLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(LoseScreen, EachContinue, testing::ValuesIn(CONTINUES));

TEST_F(LoseScreen, TwentyGemsContinueOnceAndFewerOpenTheGemPanel) {
    StartWith();
    // One gem short of the price, so the tap is reported as refused and opens the gem panel.
    PlayerData().SetGem(19);
    Play("Normal 7");
    CrashACar(driver);
    Tap("btnContinueGem");
    EXPECT_EQ(LastContinue(), "collision gem 0");
    // The panel opens under a finger that is still tapping, and those taps must not start its ad.
    KeepTappingOnArrival("claimBtn");
    EXPECT_FALSE(IsAdShowing());
    Tap("btnCloseBuyGem");

    PlayerData().SetGem(40);
    Wait(1);
    // The spot is looked up once because the first tap closes the screen. The second then falls on
    // the board and must neither pay again, 40 - 20 = 20, nor end the play.
    const Vec2 button = *Playtest::FindTap("btnContinueGem").point;
    Tap(button);
    Tap(button);
    EXPECT_TRUE(GamePlay().IsPlaying());
    EXPECT_EQ(PlayerData().gem, 20);
    EXPECT_EQ(LastContinue(), "collision gem 1");
}

TEST_F(LoseScreen, TheDaysLastAdTakesTheAdButtonAway) {
    StartWith({"isLimitRewardAds true"});
    // One short of the daily limit, so the single ad watched below uses up the day.
    PlayerData().totalRewardWatchedToday = 7;
    Play("Normal 7");
    Lose("DontHitPedestrian");
    WaitFor("1 times left");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Revive", "Don't hit the pedestrians!"}));
    ContinueByAd("btnContinueAds");
    EXPECT_EQ(LastReward(), "revive");
    EXPECT_EQ(LastContinue(), "passers ads 1");

    // With no ads left the other losses drop the ad button but keep the gem one.
    for (const char* loss : {"CarCrash", "TrainCrash"}) {
        Play("Normal 7");
        Lose(loss);
        EXPECT_FALSE(IsShown("btnContinueAds")) << loss;
        EXPECT_TRUE(IsShown("btnContinueGem")) << loss;
    }
}

// The time on offer grows by twenty with each train crash of the same level: +20s at the first,
// +40s at the second. Playing the level again starts over at +20s.
TEST_F(LoseScreen, EachTrainCrashOfALevelBuysTwentySecondsMore) {
    StartWith();
    // Kept for the second crash, as the first is paid for by an ad.
    PlayerData().SetGem(20);
    Play("Normal 40");
    const auto waitForTheTrain = [&](double limitSeconds) {
        Playtest::ClosePopups(driver);
        WaitUntil([] { return IsShown("LoseTypeTrainCrash"); }, limitSeconds);
    };
    waitForTheTrain(120);
    WaitFor("+20s");
    ContinueByAd("btnContinueAds");
    EXPECT_EQ(LastContinue(), "train ads 1");

    // Brackets the bought time: still in play after 17 of the 20 seconds, with the next crash due
    // within the 10 after that. The wait of 37 below does the same for the 40.
    Wait(17);
    EXPECT_TRUE(GamePlay().IsPlaying());
    waitForTheTrain(10);
    WaitFor("+40s");
    Tap("btnContinueGem");
    EXPECT_EQ(LastContinue(), "train gem 1");
    EXPECT_EQ(PlayerData().gem, 0);

    Wait(37);
    EXPECT_TRUE(GamePlay().IsPlaying());
    Play("Normal 40");
    Lose("TrainCrash");
    WaitFor("+20s");
}

TEST_F(LoseScreen, MovesAreBoughtWithAnAd) {
    StartWith({"isHaveOutOfMove true"});
    Play("Normal 7");
    // Leaves exactly one move whatever the level gives: with 12 left it adds -11. The tap on a car
    // that can move then uses it up.
    GetZoomjam().carsController->AddMoves(1 - MovesLeft());
    Playtest::TapVehicle(driver, *GetZoomjam().carsController->GetMovableCar());
    WaitFor("OUT OF MOVES!");
    ContinueByAd("btnAddMoves");
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(LastEvent("reward_ads_add_move")["play_mode"], "normal");
    // Buying moves is not counted as a continue; the revive further down is, and it adds one move,
    // 5 to 6.
    EXPECT_EQ(PlayerData().totalContinueBtnClick, 0);

    Lose("DontHitObstacle");
    ContinueByAd("btnRevive");
    EXPECT_EQ(MovesLeft(), 6);
    EXPECT_EQ(PlayerData().totalContinueBtnClick, 1);
}

// The crash spends the only move, 1 to 0, and the continue returns it. Without that the player
// would come back to a board with nothing left to play.
TEST_F(LoseScreen, AContinueGivesBackALastMoveThatCrashed) {
    StartWith({"isHaveOutOfMove true"});
    Play("Normal 7");
    GetZoomjam().carsController->AddMoves(1 - MovesLeft());
    CrashACar(driver);
    ContinueByAd("btnContinueAds");
    EXPECT_EQ(MovesLeft(), 1);
}

TEST_F(LoseScreen, ARetrySpendsALifeToPlayAndTheLastLeadsHome) {
    StartWith({"hasLifeToPlay true"});
    // Enough for one retry. The next free life is twenty minutes off, so the second retry finds
    // none and leads home to the offer of more.
    PlayerData().SetLivesToPlay(1);
    PlayerData().nextClaimedFreeLifeTime = Clock::Now().AddMinutes(20).Ticks();
    Play("Normal 7");
    CrashACar(driver);
    EXPECT_TRUE(IsShown("objLivesToPlay"));
    Tap("btnRetry");
    CloseCard(driver);
    EXPECT_TRUE(GamePlay().IsPlaying());
    EXPECT_EQ(PlayerData().livesToPlay, 0);

    Wait(1);
    CrashACar(driver);
    Tap("btnRetry");
    EXPECT_TRUE(Shows(UI().GetScreenHomeSaga()));
    EXPECT_TRUE(Shows(UI().GetPopUpMoreLivesToPlay()));
}

TEST_F(LoseScreen, TheTimeUpOfferRunsItsSixSecondsEveryTime) {
    StartWith({"hasGemShop false", "challengeModeVersion 2", "barrierVersion 1"});
    Play("ChallengeHard 6");
    // Runs the offer twice to show that its countdown starts from six again. Retry is hidden at
    // first; two seconds in, the text shows 4 and Retry has appeared.
    for (const char* count : {"1", "2"}) {
        LetTheClockRunOut();
        EXPECT_FALSE(IsShown("btnRetry"));
        Wait(2);
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"TIME'S UP!", "+45s", "4", "Retry"}));
        ContinueByAd("btnAddTime");
        // The clock is already running again while the helper waits for the ads, hence the
        // tolerance.
        EXPECT_NEAR(SecondsLeft(), 45, 1.5);
        EXPECT_EQ(LastEvent("click_btn_bonustime")["time_bonus"], count);
    }

    LetTheClockRunOut();
    // Just past the six seconds: the offer is withdrawn and only the retry remains.
    Wait(6.1);
    EXPECT_FALSE(IsShown("btnAddTime"));
    Tap("btnRetry");
    // The ads for more time showed the card on what was new on the board, so it does not come again.
    Wait(0.5);
    EXPECT_FALSE(IsCardShowing());
    EXPECT_EQ(LastEvent("click_btn_retry")["lose_type"], "timeup");
    // A different loss after the retry must offer its continue again, so the expired offer leaves
    // nothing hidden.
    Lose("CarCrashBarrierV2");
    EXPECT_TRUE(IsShown("btnContinue"));
}

TEST_F(LoseScreen, WithTheGemShopATimeUpShowsItsRetryAndSellsTheTime) {
    StartWith({"challengeModeVersion 2", "barrierVersion 1"});
    PlayerData().SetGem(20);
    Play("ChallengeHard 6");
    LetTheClockRunOut();
    // Shown at once here, whereas without the gem shop it is held back at first.
    EXPECT_TRUE(IsShown("btnRetry"));
    Tap("btnContinueGem");
    EXPECT_NEAR(SecondsLeft(), 45, 1.5);
}

TEST_F(LoseScreen, ARescueThatRanOutOfTimeCanOnlyBeRetried) {
    StartWith();
    Play("Rescue 1");
    Playtest::ClosePopups(driver);
    // The rescue's own clock runs down in play, so the limit is long.
    WaitFor("TIME'S UP!", 200);
    EXPECT_FALSE(IsShown("objCanContinue"));
    Tap("btnOnlyRetry");
    CloseCard(driver);
    EXPECT_TRUE(GamePlay().IsPlaying());
    EXPECT_EQ(LastEvent("click_btn_retry")["lose_type"], "timeup");
}

// Takes each loss type from the enum's members instead of a list kept here, and crosses them with
// five modes and both states of the gem shop. Each combination gets a fresh level, since the loss
// before has ended the last one.
TEST_F(LoseScreen, EveryLossOfEveryModeHasAFreeWayOn) {
    for (const char* flag : {"hasGemShop true", "hasGemShop false"}) {
        StartWith({flag});
        for (const char* level : {"Normal 4", "ChallengeHard 2", "DailyChallenge 1", "Rescue 1", "Escape 4"})
            for (const EnumMember& loss : EnumMembers<LoseType>()) {
                Play(level);
                Lose(loss.name);
                const auto hasWayOn = [&] {
                    // The layers name their way on differently, so one of these is enough, but it
                    // must take a tap and not merely be visible.
                    return std::ranges::any_of(std::array{"btnRetry", "btnOnlyRetry", "btnRetryStuck", "btnNoThanks"},
                                               [&](const char* name) { return CanTap(name); });
                };
                EXPECT_TRUE(driver.RunUntil(hasWayOn, 2)) << flag << ", " << level << ", " << loss.name;
            }
    }
}

TEST_F(LoseScreen, LivesCostMoreAfterTheFirstLossOfALevel) {
    StartWith({"hasLifeCollision true"});
    // The first continue costs 20 and leaves 39, too little for the higher price of the second.
    PlayerData().SetGem(59);
    Play("Normal 4");
    const auto loseAllLives = [&] {
        // Crashes until the level is lost. The cap of five ends the loop even if the game never
        // does.
        for (int crashes = 0; crashes < 5 && !GamePlay().IsGameOver(); ++crashes) {
            Wait(1);
            CrashACar(driver);
        }
    };
    loseAllLives();
    WaitFor("Level 4");
    // Read after the loss, so the check sees only the two lives that the gems bought.
    const int lives = GetZoomjamData().remainingLives;
    Tap("btnContinueGem");
    EXPECT_EQ(GetZoomjamData().remainingLives, lives + 2);
    EXPECT_EQ(PlayerData().gem, 39);
    EXPECT_EQ(LastContinue(), "collision gem 1");

    loseAllLives();
    Wait(1);
    EXPECT_TRUE(IsShown("btnContinueGem2"));
    // The dearer offer stays in view but cannot be tapped with 39 gems.
    EXPECT_FALSE(CanTap("btnContinueGem2"));
    Tap("btnRetry");
    Lose("CarCrash");
    // After a retry the next loss counts as the level's first again.
    EXPECT_TRUE(IsShown("firstLoseObj"));
}

TEST_F(LoseScreen, ALifeBoughtAfterTheLastMoveComesWithMoves) {
    StartWith({"hasLifeCollision true", "isHaveOutOfMove true"});
    Play("Normal 4");
    // Both are read before the loss, and one ad must raise both: a life alone would leave no moves
    // to use it with.
    const int lives = GetZoomjamData().remainingLives, moves = MovesLeft();
    Lose("OutOfMoves");
    ContinueByAd("btnContinueAds");
    EXPECT_EQ(GetZoomjamData().remainingLives, lives + 1);
    EXPECT_EQ(MovesLeft(), moves + 5);
}

TEST_F(LoseScreen, TheEscapeLayerCountsItsLossesAndLeadsHome) {
    StartWith({"isHaveUnpuzzleMode true"});
    Play("Escape 4");
    // Both events carry a running count for the level, so the second loss and the second purchase
    // report 2.
    for (const char* count : {"1", "2"}) {
        Lose("OutOfMoves");
        WaitFor("Out of Move!");
        EXPECT_EQ(LastEvent("escape_lose")["times_in_escape"], count);
        ContinueByAd("btnAddMoves");
        EXPECT_EQ(LastEvent("click_btn_addmoves")["times_show_per_level"], count);
    }

    // Being stuck is not a lack of moves, so none are sold and the way on is home. The position
    // sent names both the mode and the kind of loss.
    Lose("Stuck");
    EXPECT_FALSE(IsShown("btnAddMoves"));
    Tap("btnHome");
    EXPECT_TRUE(Shows(UI().GetScreenHome()));
    EXPECT_EQ(LastEvent("click_btn_home")["position"], "lose_escape_stuck");
}

} // namespace
