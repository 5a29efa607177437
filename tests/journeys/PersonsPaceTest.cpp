// A person looks at what has opened before tapping it, and taps again when nothing happens. These journeys tap raw
// points at that pace, with the finger's last tap elsewhere just before the opening: a tap as a screen opens changes
// nothing, and the first tap once the screen is ready is answered.

#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Time.h"
#include "journeys/LevelJourney.h"
#include "playtest/Script.h"
#include "support/Road.h"
#include "ui/screen/ScreenHandle.h"

#include <nlohmann/json.hpp>

using namespace Vorn;

namespace {

/// How long a person looks at a new screen before tapping it, and how often they tap again while it does not answer.
constexpr double LOOK_SECONDS = 0.5;
/// The quickest look a person takes at what has come into view.
constexpr double SHORTEST_LOOK_SECONDS = 0.3;
constexpr double AGAIN_SECONDS = 0.5;
/// The taps of a finger that lands on the control as the screen opens.
constexpr double EARLY_TAPS[] = {0.02, 0.1};

/// A test's name from the words of its case.
std::string CaseName(std::string_view what) {
    std::string name;
    for (const char c : what)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

struct PaceCase {
    const char* what;
    const char* flag;
    /// Brings the screen up, unless `crashes` leaves the last step to a crash by a tap on the board.
    const char* script;
    bool crashes;
    const char* screen;
    const char* button;
    /// The latest, after the screen begins to show, that a person's tap must be answered: the first tap after the look,
    /// or, for a result screen's paying button, the first after its show effect and a second more.
    double answeredBy;
};

const PaceCase CASES[] = {
    {"lose, Retry", "hasGemShop true", "start Normal 7\nwait 0.5", true, "ScreenLevelLose", "btnRetry", 0.5},
    {"lose, Continue 20 gems", "hasGemShop true", "start Normal 7\nwait 0.5", true, "ScreenLevelLose", "btnContinueGem",
     1.5},
    {"win, No thanks", "hasGemShop true", "start Normal 6\nwait 0.5\nsolve", false, "ScreenLevelWin", "btnNoThanks",
     0.5},
    {"win, the ad that doubles", "hasGemShop true", "start Normal 6\nwait 0.5\nsolve", false, "ScreenLevelWin",
     "btnGoldReward", 1.5},
    {"the hint's offer, Free", "hasGemShop true", "start Normal 7\nwait 0.5\nset helperHintAmount 0\ntap btnHint",
     false, "PopUpHelperGemHint", "btnUseHelperAds", 0.5},
    {"the helicopter's offer, 20 gems", "hasGemShop true", "start Normal 7\nwait 0.5\ntap btnHelper", false,
     "PopUpHelperGemHelicopter", "btnUseHelper", 0.5},
    {"a tip card, Got it", "isHaveImproveNotice true", "start Normal 8", false, "PopUpTutorialImproveNotice",
     "btnGotIt", 0.5},
    {"the pause popup, Replay", "hasGemShop true", "start Normal 7\nwait 0.5\ntap btnSettings", false,
     "PopUpInGameSettings", "btnRestart", 0.5},
    {"the home after the garage, PLAY", "hasGemShop true",
     "set level 7\nrestart\nwait 2\ntap btnShopCar\nwait 1\ntap btnBack", false, "ScreenHomeSaga", "btnPlay", 0.5},
};

void PrintTo(const PaceCase& pace, std::ostream* out) {
    *out << pace.what;
}

class PersonsPace : public LevelJourney, public testing::WithParamInterface<PaceCase> {
protected:
    /// What a tap could change: the screen in front, the profile, an ad.
    static std::string Outcome() {
        return fmt::format("{} {} {}", Playtest::ReadState("focus").dump(), Playtest::ReadState("profile").dump(),
                           IsAdShowing());
    }

    void WaitUntilSecond(double shownAt, double seconds) {
        driver.RunUntil([&] { return Engine::Time::RealNow() >= shownAt + seconds; }, seconds + 1);
    }
};

TEST_P(PersonsPace, ATapAsTheScreenOpensChangesNothingAndTheFirstOnceItIsReadyIsAnswered) {
    const PaceCase& pace = GetParam();
    StartWith({pace.flag});
    PlayerData().gem = 79;
    WaitForAds(driver);
    Run(pace.script);
    if (pace.crashes)
        StartACrash(driver);
    const ScreenUI& screen = RequireScreen(pace.screen);
    WaitUntil([&] { return screen.IsShow(); });
    const double shownAt = Engine::Time::RealNow();
    const std::string before = Outcome();

    for (const double early : EARLY_TAPS) {
        WaitUntilSecond(shownAt, early);
        Tap(PlaceOf(pace.button));
    }
    EXPECT_EQ(Outcome(), before) << "a tap as the screen opens";

    double answeredAfter = -1;
    for (double tapAt = LOOK_SECONDS; answeredAfter < 0 && tapAt < 5; tapAt += AGAIN_SECONDS) {
        WaitUntilSecond(shownAt, tapAt);
        Tap(PlaceOf(pace.button));
        if (Outcome() != before)
            answeredAfter = tapAt;
    }
    EXPECT_GT(answeredAfter, 0) << "never answered";
    EXPECT_LE(answeredAfter, pace.answeredBy) << "answered " << answeredAfter << " s after it began to show";
}

INSTANTIATE_TEST_SUITE_P(Journeys, PersonsPace, testing::ValuesIn(CASES),
                         [](const auto& info) { return CaseName(info.param.what); });

class APersonsPace : public LevelJourney {};

// A player tapping one vehicle a second from the level's first moments turns to the bulb: it answers a second after
// the last vehicle.
TEST_F(APersonsPace, TheBulbAnswersASecondAfterTheLastVehicleAtASteadyPace) {
    StartWith();
    PlayerData().helperHintAmount = 1;
    PlayerData().level = 7;
    Run("start Normal 7");
    Wait(Engine::TapGuard::SEEN_SECONDS + 0.1);
    for (int car = 0; car < 3; ++car) {
        Tap(*FreeVehiclePoint());
        Wait(1);
    }
    ASSERT_EQ(GamePlay().GetMovedCount(), 3);
    Tap(PlaceOf("btnHint"));
    EXPECT_EQ(PlayerData().helperHintAmount, 0);
}

struct CloseCase {
    const char* what;
    /// Brings the popup up over the board.
    const char* script;
    const char* popup;
};

void PrintTo(const CloseCase& close, std::ostream* out) {
    *out << close.what;
}

class ThePopupGone : public LevelJourney, public testing::WithParamInterface<CloseCase> {};

// A player who has closed a popup over the board watches it go and taps a vehicle as soon as the board is seen: the
// board waits from the close, not from the end of the popup's hide effect. The second tap of a double one on the close
// still moves nothing.
TEST_P(ThePopupGone, TheBoardAnswersALookAfterThePopupHasGone) {
    const CloseCase& close = GetParam();
    StartWith();
    PlayerData().level = 7;
    Run(close.script);
    const ScreenUI& popup = RequireScreen(close.popup);
    const Engine::Vec2 closeAt = PlaceOf("btnClose");
    Tap("btnClose");
    Tap(closeAt);
    EXPECT_EQ(GamePlay().GetMovedCount(), 0) << "the second tap of a double one";

    WaitUntil([&] { return !popup.GetNode().IsActiveInHierarchy(); });
    Wait(SHORTEST_LOOK_SECONDS);
    Tap(*FreeVehiclePoint());
    EXPECT_EQ(GamePlay().GetMovedCount(), 1) << "a look after the popup has gone";
}

const CloseCase CLOSES[] = {
    {"the pause popup", "start Normal 7\nwait 1\ntap btnSettings", "PopUpInGameSettings"},
    {"the hint's offer", "start Normal 7\nwait 1\nset helperHintAmount 0\ntap btnHint", "PopUpHelperGemHint"},
};

INSTANTIATE_TEST_SUITE_P(Journeys, ThePopupGone, testing::ValuesIn(CLOSES),
                         [](const auto& info) { return CaseName(info.param.what); });

} // namespace
