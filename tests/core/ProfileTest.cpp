/*
 * Checks that a profile survives being written to text and read back, and that the rules for daily
 * levels, play times and interstitials hold at their limits. Loading goes through the same setters
 * as play, so it limits values, notifies observers and switches the device's haptics.
 */
#include "core/GameBehaviour.h"
#include "engine/base/Json.h"
#include "engine/platform/Haptics.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

using ProfileTest = EngineTest;

TEST_F(ProfileTest, LoadingRunsTheSettersAndDoesNotGrowTheOffsets) {
    PlayerSecret saved;
    saved.gold = 250;
    saved.jigsawPiecesSagaMap = 7;
    // Too large for a double to hold exactly: there it would become 638000000000000000, so the
    // ticks have to stay whole numbers all the way.
    saved.unlockedCarSkinTime[3] = 638000000000000001;
    saved.tutorialImproveNotice[TutorialImproveNotice::Train] = true;
    saved.SetVibrationOn(false);
    const std::string text = ToJson(saved);
    // Saving false above switched haptics off already. Turning them on again means that the false
    // at the end comes from loading.
    Haptics::SetEnabled(true);

    int notified = 0;
    EventController::AddObserver(EventList::GamePlay::GOLD_CHANGE, owner, [&] { ++notified; });
    const PlayerSecret loaded = FromJson<PlayerSecret>(text).value();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(loaded.gold, 250);
    // The setter cuts 7 down to the cap of four.
    EXPECT_EQ(loaded.jigsawPiecesSagaMap, 4);
    EXPECT_EQ(loaded.unlockedCarSkinTime, saved.unlockedCarSkinTime);
    EXPECT_EQ(loaded.tutorialImproveNotice, saved.tutorialImproveNotice);
    // Read values replace the list a new profile starts with; appending to it would give more than
    // nine.
    EXPECT_EQ(loaded.levelDifficultyV3Data.listLevelOffset.size(), 9u);
    EXPECT_FALSE(Haptics::Enabled());
}

TEST_F(ProfileTest, TheThirdDailyLevelCompletesTheDay) {
    PlayerSecret player;
    player.currentGameMode = GameMode::DailyChallenge;
    player.AddLevel();
    player.AddLevel();
    EXPECT_FALSE(player.completedDailyChallenge);
    player.AddLevel();
    EXPECT_TRUE(player.completedDailyChallenge);
    EXPECT_EQ(player.levelDailyChallenge, 3);
}

// The second save hands the first time on as the last play. With the clock a day back, a save
// leaves the later start time as it was.
TEST_F(ProfileTest, PlayTimesNeverRunBackwards) {
    PlayerSecret player;
    const DateTime first = platform.wallClock;
    player.SaveLastPlayTime();
    platform.Pass(60);
    player.SaveLastPlayTime();
    EXPECT_EQ(player.GetLastPlayDateTime(), first);
    platform.wallClock = first.AddDays(-1);
    player.SaveLastPlayTime();
    EXPECT_EQ(player.startTickPlayTime, first.AddSeconds(60).Ticks());
}

// Version 2 holds interstitials back below level 10, while the default shows them at 9.
TEST_F(ProfileTest, FlagsHoldInterstitialsBackAndTimeTheLevel) {
    Game& game = GameAccess::GetGame();
    GameAccess::PlayerData().level = 9;
    EXPECT_TRUE(game.ShowFullAdsCondition());
    game.interstitialVersion = 2;
    EXPECT_FALSE(game.ShowFullAdsCondition());
    GameAccess::PlayerData().level = 10;
    EXPECT_TRUE(game.ShowFullAdsCondition());

    // The 0.9 s show that the difference is cut and not the two times: whole seconds taken from
    // 0.9 and 3.1 would give 3, but 2.2 cut down is 2.
    platform.Pass(0.9);
    game.SetTimeStartLevel();
    platform.Pass(2.2);
    game.SetTimeEndLevel();
    EXPECT_EQ(game.TimeFinishLevel(), 2);
}

} // namespace
} // namespace Vorn
