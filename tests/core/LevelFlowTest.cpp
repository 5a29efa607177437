/*
 * Plays levels through the game controller and compares what the boards were asked, how the
 * profile changed and which events were sent. Play sets the saga level, starts a game and gives
 * back the notes, leaving the list empty for the next call. Boards only take notes, so a test
 * decides itself when a level is won, lost or cleared. Tell reaches the game controller alone, and
 * other controllers have to be told directly.
 */
#include "FlowFixture.h"
#include "core/audio/AudioController.h"
#include "core/haptics/HapticController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/Services.h"

namespace Vorn {
namespace {

class LevelFlowTest : public FlowFixture {
protected:
    // The file has to be there before the start, which reads it. It puts seed 240 in the place of
    // level 12.
    void StartWithRemoteLevel() {
        Files::Write(Device::DataFolder() / "remote-config.json",
                     R"({"Hard_Level_Position": "12", "Hard_Level_Seed": "240"})");
        StartWithNotingBoards();
    }
};

TEST_F(LevelFlowTest, EachModeStartsAndClearsItsOwnBoard) {
    StartWithNotingBoards();
    Run("set levelUnpuzzle 3\nset levelChallengeHard 4\nset levelChallengeCrazy 5\nset levelDailyChallenge 2\n"
        "set levelRescue 6");
    // Outside Normal the number comes from the mode's own counter and not from the saga level:
    // Escape at level 7 asks for 3. Normal uses either of two boards, so clearing it asks both.
    const std::tuple<GameMode, int, Calls> cases[] = {
        {GameMode::Normal, 1, {"roundabout 1", "clear roundabout", "clear road"}},
        {GameMode::Normal, 7, {"road 7", "clear roundabout", "clear road"}},
        {GameMode::Escape, 7, {"escape 3", "clear escape"}},
        {GameMode::ChallengeHard, 7, {"road 4", "clear road"}},
        {GameMode::ChallengeCrazy, 7, {"road 5", "clear road"}},
        {GameMode::DailyChallenge, 7, {"road 2", "clear road"}},
        {GameMode::Rescue, 7, {"road 6", "clear road"}},
    };
    for (const auto& [mode, level, expected] : cases) {
        PlayerData().currentGameMode = mode;
        PlayerData().level = level;
        Tell(EventList::GamePlay::NEW_GAME);
        EXPECT_TRUE(GamePlay().IsPlaying());
        // The first note begins with the name of the board in use, so exactly that board must be
        // active and the other two not.
        for (const BoardGroup* board : {GamePlay().driveOut, GamePlay().zoomjam, GamePlay().unpuzzle})
            EXPECT_EQ(board->GetNode().IsActiveSelf(), expected[0].starts_with(board->GetNode().Name()));
        EXPECT_FALSE(GamePlay().envHomeScreen->GetNode().IsActiveSelf());
        Tell(EventList::GamePlay::LEVEL_CLEAR);
        EXPECT_TRUE(GamePlay().envHomeScreen->GetNode().IsActiveSelf());
        EXPECT_EQ(std::exchange(calls, {}), expected);
    }
}

// A loss reports result 0 and leaves level 42 alone. The win moves to 43, but the 19 gold are
// seeded by 42, so the reward must be worked out from the level before it advances.
TEST_F(LevelFlowTest, OnlyAWinAdvancesAndItsRewardIsSeededByTheLevelWon) {
    StartWithNotingBoards();
    GetGame().hasGemShop = true;
    Play(42);
    Tell(EventList::GamePlay::LEVEL_LOSE);
    EXPECT_TRUE(GamePlay().IsGameOver());
    EXPECT_EQ(PlayerData().level, 42);
    EXPECT_EQ(LastEvent("game_over")["result"], "0");
    Win();
    EXPECT_EQ(PlayerData().level, 43);
    EXPECT_EQ(GetGamePlayData().goldRewardCurrentLevel, 19);
    EXPECT_EQ(LastEvent("game_over")["result"], "1");

    // Back to zero, so that a reward from the challenge win would show. That win enters 4 in the
    // challenge's list and touches neither the saga level nor the reward.
    GetGamePlayData().goldRewardCurrentLevel = 0;
    PlayerData().currentGameMode = GameMode::ChallengeHard;
    PlayerData().levelChallengeHard = 4;
    Win();
    EXPECT_EQ(PlayerData().completedChallengeHard, std::vector{4});
    EXPECT_EQ(PlayerData().level, 43);
    EXPECT_EQ(GetGamePlayData().goldRewardCurrentLevel, 0);
}

TEST_F(LevelFlowTest, AWinReportsTheThreeSwitches) {
    StartWithNotingBoards();
    Run("set soundOn true\nset changedVibration true");
    // The two controllers send their own reports, and Tell would not reach them.
    GetAudioController().OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    GetHapticController().OnEventRaise(EventList::GamePlay::LEVEL_WIN, {});
    EXPECT_EQ(LastEvent("status_sound")["status"], "1");
    EXPECT_EQ(LastEvent("status_music")["status"], "0");
    EXPECT_EQ(LastEvent("status_vibration")["changed_default"], "1");
}

// The first try shows the reveal and asks no board. Once skin 5 is owned the same level starts,
// and the flag for the reveal is down.
TEST_F(LevelFlowTest, ALevelThatGivesACarWaitsForItsReveal) {
    StartWithNotingBoards();
    GetGame().isLevelUnlockCar = true;
    EXPECT_EQ(Play(13), Calls{});
    EXPECT_TRUE(IsShown("envUnlockNewCar"));
    PlayerData().unlockedCarSkin = {5};
    EXPECT_EQ(Play(13), Calls{"road 13"});
    EXPECT_FALSE(GetGamePlayData().isShowUnlockNewCar);
}

// Six plays of four different levels give 6 and 4 plain events. Names with a number go out for
// some levels only, and by different rules: level 30 gets play_level_30 twice but no first-time
// name, while level 20 gets a first-time one.
TEST_F(LevelFlowTest, PlaysAndInterstitialsAreReportedByNumberWhenRoundOrListed) {
    StartWithNotingBoards();
    for (int level : {20, 30, 30, 31, 110, 110})
        Play(level);
    // Counts plays of the same level in a row: 110 was played twice, and a change of level starts
    // the count again.
    EXPECT_EQ(PlayerData().countPlayLevel, 2);
    for (int64_t count : {3, 4})
        Tell(EventList::Service::PUSH_SHOW_INTER, {.p0 = count});
    const std::pair<const char*, size_t> sent[] = {{"play_level", 6},
                                                   {"play_level_first_time", 4},
                                                   {"play_level_30", 2},
                                                   {"play_level_31", 0},
                                                   {"play_level_first_time_20", 1},
                                                   {"play_level_first_time_30", 0},
                                                   {"play_level_110", 0},
                                                   {"inter_3", 1},
                                                   {"inter_4", 0}};
    for (const auto& [name, count] : sent)
        EXPECT_EQ(SentEvents(name).size(), count) << name;
}

// Level 11 is played as itself and level 12 as 240. The win still counts for 12, so the profile
// goes to 13 and not to 241. After it the same level is played unchanged.
TEST_F(LevelFlowTest, AStuckPointIsReplacedUntilItIsWon) {
    StartWithRemoteLevel();
    GetGame().isHaveRemoteStuckPoint = true;
    GetGame().levelDifficultyVersion = 1;
    EXPECT_EQ(Play(11), Calls{"road 11"});
    EXPECT_EQ(Play(12), Calls{"road 240"});
    Win();
    EXPECT_EQ(PlayerData().level, 13);
    EXPECT_EQ(LastEvent("rm_cf_game_over")["feature_rm_cf"], "stuck_point");
    EXPECT_EQ(Play(12), Calls{"road 12"});
}

TEST_F(LevelFlowTest, AHardRunKeepsItsFirstSeed) {
    StartWithRemoteLevel();
    GetGame().levelDifficultyVersion = 3;
    // A reference into the profile, so the test sees the game's changes and the game sees the
    // test's.
    LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
    EXPECT_EQ(Play(11), Calls{"road 11"});
    EXPECT_FALSE(run.isEnabled);
    EXPECT_EQ(Play(12), Calls{"road 240"});
    // A seed other than the configured 240 shows where the next start takes it from: the run
    // already going keeps its stored seed, and the win reports that one.
    run.levelSeed = 77;
    EXPECT_EQ(Play(12), Calls{"road 77"});
    Win();
    EXPECT_EQ(LastEvent("rm_cf_game_over")["data_level_seed"], "77");
    // Three levels after the won level 12, level 15 belongs to the run too.
    EXPECT_TRUE(run.IsLevelIndexMatched(15));
}

} // namespace
} // namespace Vorn
