/*
 * Plays the tutorials in the running game and checks when the pointing hand, the notices of new
 * challenges, the explanations and the train spotlight appear and go away. The fixture's
 * constructor starts the game, and the tests then drive it with script commands and taps. Tests
 * that change a flag restart before they start a level.
 */
#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/Canvas.h"
#include "support/Journey.h"
#include "support/Services.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {
namespace {

struct TutorialJourney : Journey, GameAccess {
    TutorialJourney() { Start(); }

    /// The hand's pivot is its fingertip.
    void TapUnderTheHand() {
        // The hand can be visible before the board takes taps, so the tap waits for the board.
        WaitUntil([] { return UI().GetScreenInGame()->TakesBoardTap(); });
        const Node& hand = *Playtest::FindNodes("tutorialHand").at(0);
        Tap(Canvas::WorldToScreen(hand.Position()));
        Wait(0.1);
    }
};

TEST_F(TutorialJourney, TheHandPointsAtAFreeCarUntilItMovesAlsoAfterARetry) {
    for (const char* start : {"start Normal 1", "start Normal 2"}) {
        SCOPED_TRACE(start);
        Run(start);
        // The second start replaces a level that was already set up, which stands for the retry.
        Run(start);
        WaitUntil([] { return IsShown("tutorialHand"); });
        TapUnderTheHand();
        Wait(2);
        EXPECT_FALSE(IsShown("tutorialHand"));
        // One moved car shows that the tap hit a car that was free to leave.
        EXPECT_EQ(GamePlay().GetMovedCount(), 1);
        EXPECT_TRUE(GamePlay().IsPlaying());
    }
}

TEST_F(TutorialJourney, LeavingTheRoundaboutWhileItTurnsLeavesNoHandBehind) {
    Run("start Normal 1");
    // The event is raised at once after the start, and the three seconds give a late step of the
    // tutorial time to show the hand.
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    Wait(3);
    EXPECT_FALSE(IsShown("tutorialHand"));
}

TEST_F(TutorialJourney, EachNoticeShowsOnceAndIsReported) {
    Run("flag isHaveImproveNotice true\nrestart");
    const std::pair<const char*, const char*> notices[] = {
        {"start Normal 8", "passer"},      {"start Normal 10", "two_lane"}, {"start Normal 14", "blind_car"},
        {"start Normal 16", "barrier_v2"}, {"start Normal 40", "train"},    {"start Normal 43", "zigzag"},
        {"start Rescue 1", "rescue_mode"}};
    for (const auto& [start, id] : notices) {
        SCOPED_TRACE(start);
        Run(start);
        // The id is wrapped in a string_view because comparing two char pointers would compare
        // addresses.
        EXPECT_TRUE(Sees(std::string_view(id) == "rescue_mode" ? "Rescue Mode" : "New Challenge"));
        EXPECT_EQ(LastEvent("show_newchallenge")["id_new_challenge"], id);
        Tap("btnGotIt");
        EXPECT_EQ(LastEvent("click_btn_gotit_newchallenge")["id_new_challenge"], id);
    }
    // After a restart, a level whose notice was already seen and a challenge level without one
    // must add no event, so the count stays at seven.
    Run("restart\nstart Normal 8\nstart ChallengeHard 1");
    EXPECT_EQ(SentEvents("show_newchallenge").size(), std::size(notices));
}

TEST_F(TutorialJourney, TheBackdropOfAnExplanationClosesItOnlyAfterAMoment) {
    Run("flag isHaveImproveNotice false\nrestart\nstart ChallengeHard 10\nwait 1");
    EXPECT_FALSE(CanTap("darkBG"));
    Tap("darkBG");
    EXPECT_FALSE(IsShown("PopUpTutorialObstacle"));
}

TEST_F(TutorialJourney, TheSpotlightNeedsATrainAndClosesByItself) {
    // The talk box is up after 2.5 seconds and gone one second later, with no tap between.
    Run("flag isHaveImproveNotice false\nrestart\nstart Normal 40\nwait 2.5");
    EXPECT_TRUE(IsShown("talkbox"));
    Wait(1);
    EXPECT_FALSE(IsShown("talkbox"));

    Run("start Normal 3");
    // Showing the spotlight by hand on a level without a train must leave the talk box hidden.
    UI().GetPopUpTutorialTrainTimer().Find()->Show();
    EXPECT_FALSE(IsShown("talkbox"));
}

} // namespace
} // namespace Vorn
