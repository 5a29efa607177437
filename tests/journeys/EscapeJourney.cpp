/*
 * Plays the escape mode from the home, through its map and on small boards drawn as text, where
 * arrows are cars and dots are free cells. StartWith and OpenMap prepare the profile and the flags
 * for the journeys that begin on the home, while Play and StartLevel put a board straight into
 * play. Outcomes are read from the profile, the logged events and the nodes on show.
 */
#include "../modes/unpuzzle/EscapeBoard.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/render/Camera.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "support/Services.h"

namespace Vorn::Unpuzzle {
namespace {

class Escape : public EscapeBoard {
protected:
    /// Starts on saga level 6 with the flag on and the profile so changed.
    void StartWith(std::string_view flag, std::string_view changes = {}) {
        // The flags are set before the first start and the profile after it, and the closing
        // restart lets the home open with both in place. Without changes the script just holds an
        // empty line.
        Run(fmt::format("flag {} true\nflag isHaveChallengeMode false", flag));
        Start();
        Run(fmt::format("set level 6\n{}\nrestart", changes));
    }

    void OpenMap(std::string_view changes = {}) {
        StartWith("isHaveUnpuzzleModeV2", changes);
        Tap("btnEscape");
        Wait(0.5);
    }
};

TEST_F(Escape, ThePlainHomeLeadsIntoTheModeAndOnFromAWin) {
    // With this flag the button leads straight into a level. The map belongs to the other flag,
    // which OpenMap sets.
    StartWith("isHaveUnpuzzleMode");
    Tap("btnPlayEscapeMode");
    WaitFor("Escape 1");
    const int gold = PlayerData().gold;
    Run("solve");
    Tap("btnNoThanks");
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_TRUE(Sees("Escape 2"));
    EXPECT_EQ(Level().levelObject->Name(), "Level_2");
    EXPECT_GT(PlayerData().gold, gold);
}

TEST_F(Escape, TheMapPointsAtLevelOneOnceAndAnyLevelPlaysTheCurrentOne) {
    OpenMap();
    EXPECT_TRUE(IsShown("handTutorial"));
    // Banners span five levels. With one unlocked, levels 1 to 5 are open, the next banner shows
    // locked up to its gift at level 10, and level 11 isn't shown yet.
    EXPECT_TRUE(IsShown("Level-10/imgLocked"));
    EXPECT_TRUE(IsShown("Level-10/imgGiftBoxBig"));
    EXPECT_FALSE(IsShown("Level-11"));
    EXPECT_FALSE(CanTap("Level-6/btnPlay"));
    // The player is still on level 1, so the button of level 4 starts level 1.
    Tap("Level-4/btnPlay");
    WaitFor("Escape 1");

    Restart();
    Tap("btnEscape");
    Wait(0.5);
    EXPECT_FALSE(IsShown("handTutorial"));
    Tap("btnHome");
    Tap("btnEscape");
}

TEST_F(Escape, TheHandShowsTheFirstCarAndTheFirstRotator) {
    for (const auto& [level, name] : {std::pair(1, "C_2_1"), {13, "R_1_1"}}) {
        StartLevel(level);
        const std::vector<Node*> hands = Playtest::FindNodes("tutorialHandUnpuzzle");
        ASSERT_EQ(hands.size(), 1u);
        // The car or rotator stands in the world and the hand on the canvas, so the position is
        // projected to the screen before the two are compared.
        const Vec2 target = Car::MainCamera().WorldToScreenPoint(Playtest::FindNodes(name).at(0)->Position());
        EXPECT_TRUE(RectTransform::Of(*hands[0]).ScreenRect().Contains(target + Vec2(25, -25)));
        EXPECT_FALSE(CanTap("btnHelper"));
        Tap(target);
        EXPECT_FALSE(IsShown("tutorialHandUnpuzzle"));
        Run("solve");
    }
}

TEST_F(Escape, AnAdBuysTenMoreMoves) {
    // The single move goes to a car that faces its neighbour, so the board runs out of moves
    // unsolved.
    Play({"> ^ ^"}, 1);
    WaitForAds(driver);
    TapCell({0, 0});
    Tap("btnAddMoves");
    WatchAd(driver);
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_TRUE(Sees("Moves: 10"));
    Run("solve");
}

TEST_F(Escape, AWinUnderThePausePopupComesWhenItCloses) {
    Play({"v"});
    TapCell({0, 0});
    Tap("btnSettings");
    // Long enough for the car to drive off while the popup is open. The win must be held back
    // until then, not lost.
    Wait(4);
    ASSERT_TRUE(CarNumber(0).isGetOut);
    EXPECT_FALSE(GamePlay().IsWin());
    Tap("btnClose");
    WaitUntil([] { return GamePlay().IsWin(); });
    Wait(2);
    EXPECT_EQ(PlayerData().levelUnpuzzle, 5);
}

TEST_F(Escape, AStuckBoardIsTriedAgain) {
    Play({"^ > . <"});
    // The first car leaves, then the second drives up against the last one. Those two face each
    // other, so no move is left to help. A retry must undo both taps and restore the moves.
    TapCell({0, 0});
    TapCell({1, 0});
    Tap("btnRetryStuck");
    WaitUntil([] { return GamePlay().IsPlaying(); });
    EXPECT_TRUE(Sees("Moves: 20"));
    EXPECT_EQ(CarNumber(1).gridPos, GridPos(1, 0));
    EXPECT_FALSE(CarNumber(0).isGetOut);
}

TEST_F(Escape, HelpersCostNoMoveAndNothingWhenThereIsNothingToDo) {
    Play({"> . . . . . ^"});
    Run("set helperHelicopterAmount 2\nset helperHintAmount 2");
    Tap("btnHint");
    EXPECT_TRUE(IsShown("Cars/hint"));
    EXPECT_EQ(PlayerData().helperHintAmount, 1);
    Tap("btnHelper");
    EXPECT_TRUE(IsShown("Helicopter"));
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 1);
    // Both helpers have been used by now, and the count still stands where the board began.
    EXPECT_EQ(Level().numberOfMoves, 20);
    Run("solve");

    // The helpers take no tap that follows one on the board at once, so the car has a long way to go.
    Play({"> . . . . . . . ."});
    Wait(1);
    TapCell({0, 0});
    Tap(PlaceOf("btnHelper"));
    EXPECT_FALSE(IsShown("Helicopter"));
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 1);
}

TEST_F(Escape, BannersOpenForGoldOrForAnAd) {
    OpenMap();
    // One gold short must change nothing, while the exact price must be enough and leave zero.
    const int price = GetUnpuzzleConfig().GetUnlockBannerCost(1);
    Run(fmt::format("set gold {}", price - 1));
    Tap("btnUnlockBannerGold");
    EXPECT_TRUE(IsShown("txtNotEnoughGold"));
    EXPECT_EQ(PlayerData().unlockedUnpuzzleBannerCount, 1);

    Run(fmt::format("set gold {}", price));
    Tap("btnUnlockBannerGold");
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_EQ(LastEvent("unlock_escape_level")["cost_unlock"], "gold");
    EXPECT_TRUE(CanTap("Level-10/btnPlay"));
    EXPECT_TRUE(IsShown("Level-11/imgLocked"));

    WaitForAds(driver);
    Tap("btnUnlockBannerAds");
    // An ad closed early unlocks nothing, so the count stays at the two reached with gold. The ad
    // watched to its end brings the third.
    CloseAd(driver);
    EXPECT_EQ(PlayerData().unlockedUnpuzzleBannerCount, 2);
    WaitForAds(driver);
    Tap("btnUnlockBannerAds");
    WatchAd(driver);
    Wait(0.5);
    EXPECT_EQ(PlayerData().unlockedUnpuzzleBannerCount, 3);
    EXPECT_EQ(LastEvent("sra_position")["position"], "unlock_lv_escape");
}

TEST_F(Escape, TheLastOpenLevelLeadsBackToTheMap) {
    OpenMap("set levelUnpuzzle 5");
    Tap("Level-5/btnPlay");
    Run("wait 0.5\nsolve");
    Tap("btnNoThanks");
    WaitUntil([&] { return CanTap("btnUnlockBannerGold"); });
    EXPECT_TRUE(IsShown("Level-5/btnCompleted"));
}

TEST_F(Escape, EveryTenthLevelGivesItsGiftOnce) {
    OpenMap("set levelUnpuzzle 11\nset unlockedUnpuzzleBannerCount 5");
    const size_t trails = PlayerData().unlockedTrail.size();
    EXPECT_FALSE(CanTap("Level-20/btnCompleted"));
    Tap("Level-10/btnCompleted");
    EXPECT_EQ(PlayerData().unlockedTrail.size(), trails + 1);
    // The gift can't be dismissed at once. The tap that follows waits until it can.
    EXPECT_FALSE(CanTap("btnDarkBackground"));
    Tap("btnDarkBackground");
    EXPECT_FALSE(CanTap("Level-10/btnCompleted"));

    // The gift at level 20 is the second one, so it pays 50 gold where the first gave a trail.
    // Gold is set to zero so that the sum stands out, and the map is opened anew to pick up the
    // change.
    Run("set levelUnpuzzle 21\nset gold 0");
    Tap("btnHome");
    Tap("btnEscape");
    Tap("Level-20/btnCompleted");
    Tap("btnDarkBackground");
    Wait(3);
    EXPECT_TRUE(Sees("50"));
    Restart();
    EXPECT_EQ(PlayerData().gold, 50);
    EXPECT_THAT(PlayerData().giftBoxUnpuzzleClaimed, testing::ElementsAre(10, 20));
}

} // namespace
} // namespace Vorn::Unpuzzle
