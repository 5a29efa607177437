/*
 * Checks which file a level number and a set of flags lead to, and what happens when that file, or
 * a text from the remote configuration, cannot be used. FileOf restarts the game, applies the
 * flags, starts the level and returns the chosen resource. Other tests replace files through the
 * platform's asset overrides and follow the player past the failure. The rest cover car unlocks,
 * unusual boards and repeated starts of one level.
 */
#include "core/config/GameConfig.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "support/Services.h"
#include "zoomjam/board/LevelUnlockCarConfig.h"
#include "zoomjam/choice/RemoteConfig.h"
#include "zoomjam/choice/ZoomjamGroupConfig.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/vehicle/CarSkin.h"

#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

class LevelChoice : public RoadPlay {
protected:
    // Call this before FileOf, so that the values are in place when the game starts.
    void SetRemoteValues(const std::string& json) { Files::Write(platform.dataFolder / "remote-config.json", json); }

    std::string FileOf(const std::string& level, const std::string& flags = "{}") {
        StartPlain();
        // Flags are set on the running game before the level starts, because the file is chosen at
        // that start.
        ReadJson(flags, GetGame());
        Run("start " + level);
        return GetZoomjam().CurrentResource();
    }
};

// That every file can be reached with its mechanics is shown by playing them all; these are the seams.
TEST_F(LevelChoice, NumbersBeyondTheFilesGoRound) {
    const std::string obstacle = R"({"isHaveObstacle": true})", barrier = R"({"isHaveBarrierMode": true})";
    const std::string all = R"({"isHaveBarrierV2Mode": true, "barrierVersion": 2, "levelDifficultyVersion": 2,
                                "isHaveTimerV2": true, "hasZigZagAndBlind": true})";
    StartPlain();
    ZoomjamGroupConfig& config = GetZoomjamGroupConfig();
    const auto saga = [](int file) { return fmt::format("levels-csv/L{}", file); };
    const auto& loop = config.ListLevelsNormalObstacleLoop();
    // Plain levels use the file one below their number up to 784, after which level 786 goes back
    // to 101. Obstacle files come every fifth level, so 25 and 25 plus five times the list's
    // length share the first. Rescue levels 11 to 19 use files 2 to 10, and 20 begins again at 2.
    const std::array<std::string, 3> cases[] = {
        {"Normal 785", "{}", saga(784)},
        {"Normal 786", "{}", saga(101)},
        {"Normal 25", obstacle, saga(config.ListLevelsObstacle().front())},
        {fmt::format("Normal {}", 25 + 5 * config.ListLevelsObstacle().size()), obstacle,
         saga(config.ListLevelsObstacle().front())},
        {"Normal 6", obstacle, saga(config.ListLevelsNormalObstacle().at(3))},
        {"Normal 1001", obstacle, saga(loop[(800 - 101) % loop.size()])},
        {"Normal 6", barrier, saga(4)},
        {"Normal 55", barrier, "levels-barrier/L3"},
        {"Normal 18", all, "levels-difficulty-v2/L17"},
        {"Normal 40", all, "levels-train/L39"},
        {"ChallengeHard 5", R"({"challengeModeVersion": 2})", "challengehardV2/L5"},
        {"ChallengeHard 6", R"({"challengeModeVersion": 2})", "challengehard/L6"},
        {"Rescue 11", "{}", "levels-rescue/L2"},
        {"Rescue 19", "{}", "levels-rescue/L10"},
        {"Rescue 20", "{}", "levels-rescue/L2"},
    };
    for (const auto& [level, flags, file] : cases)
        EXPECT_EQ(FileOf(level, flags), file) << level << " with " << flags;

    FileOf("ChallengeHard 6");
    GetGame().challengeModeVersion = 3;
    GetZoomjam().SetNewLevel(6);
    EXPECT_THAT(Level().listCar, testing::IsEmpty()) << "an unknown challenge variant builds nothing";
}

TEST_F(LevelChoice, BarriersWrittenForTheOtherBarrierVersionAreLeftOut) {
    // Each row picks a file of one barrier version while barrierVersion names the other.
    const std::array<std::string, 3> cases[] = {
        {"Normal 45", R"({"isHaveBarrierMode": true, "barrierVersion": 2})", "levels-barrier/L9"},
        {"ChallengeHard 3", R"({"challengeModeVersion": 2, "barrierVersion": 2})", "challengehardV2/L3"},
        {"Normal 16", R"({"isHaveBarrierV2Mode": true, "barrierVersion": 1})", "levels-barrier-v2/L15"},
    };
    for (const auto& [level, flags, file] : cases) {
        SCOPED_TRACE(level + " with " + flags);
        EXPECT_EQ(FileOf(level, flags), file);
        EXPECT_TRUE(Level().listBarrier.empty());
        EXPECT_FALSE(ZoomjamElements().Contains(ZoomjamElement::Barrier) ||
                     ZoomjamElements().Contains(ZoomjamElement::BarrierV2));
        // Leaving the barriers out must also leave a board that can be solved.
        Run("solve");
        EXPECT_EQ(Outcome(), "won");
    }
}

TEST_F(LevelChoice, TheRemoteStuckPointIsPlayedUntilItIsPassed) {
    SetRemoteValues(R"({"Hard_Level_Position": "12"})");
    const std::string flags = R"({"isHaveBarrierV2Mode": true, "barrierVersion": 2, "isHaveRemoteStuckPoint": true})";
    EXPECT_EQ(FileOf("Normal 12", flags), "levels-remote/LRemote");
    EXPECT_THAT(LastEvent("rm_cf_play_level").json, testing::HasSubstr("stuck_point"));
    // Once the point is passed, level 12 falls back to its ordinary file, L11.
    PlayerData().isPassedStuckPoint = true;
    EXPECT_EQ(FileOf("Normal 12", flags), "levels-csv/L11");
}

TEST_F(LevelChoice, ABadLimitsTextGivesLimitsThatAreNeverReached) {
    constexpr int NEVER = std::numeric_limits<int>::max();
    // The limits are the first two texts that hold numbers, in the order written and whatever
    // their keys: "no" is skipped, so "9" becomes the retry limit. A bare 4 is not a text and does
    // not count.
    const std::tuple<const char*, int, int> cases[] = {{R"({"b": "4", "x": "no", "a": "9"})", 4, 9},
                                                       {R"({"a": "4"})", 4, NEVER},
                                                       {R"({"a": 4})", NEVER, NEVER},
                                                       {R"(["4", "9"])", NEVER, NEVER},
                                                       {"{oops", NEVER, NEVER},
                                                       {"", NEVER, NEVER}};
    StartPlain();
    RemoteConfig config;
    // With this key name the limits are read from testValue, which the loop fills.
    config.customUniqueEvent.keyName = "Unset";
    for (const auto& [text, continues, retries] : cases) {
        config.customUniqueEvent.testValue = text;
        EXPECT_EQ(config.GetBtnContinueLimit(), continues) << text;
        EXPECT_EQ(config.GetBtnRetryLimit(), retries) << text;
    }
}

TEST_F(LevelChoice, ABadFileIsLoggedByNameAndChangesNoProgress) {
    // No value stands for a file that does not exist. The others are readable but give no board: a
    // road or direction that is not known, a cell with too few parts, a left turn with no
    // crossing, and a single row of over a million cells.
    const std::pair<std::optional<std::string>, const char*> files[] = {
        {std::nullopt, "missing"},
        {"", ""},
        {"C-U-S-V\nV\n", "GetListDirection: invalid roadType: "},
        {"C-Q-S-V\nV", "GetObjDirection: invalid objDirection: Q"},
        {"C-U\nV", ""},
        {"C-U-L-V\nV", ""},
        {std::string(1 << 20, ','), ""},
    };
    driver.allowsExceptions = true;
    for (const auto& [text, message] : files) {
        // Each bad file follows a working board, so anything left standing from that board would
        // show.
        Play(TWO_CARS);
        platform.assetOverrides["resources/levels-new-mechanic/L79.csv"] = text;
        driver.log.clear();
        Run("start Normal 80");
        EXPECT_THAT(driver.log, testing::Contains(testing::AllOf(testing::HasSubstr("levels-new-mechanic/L79: "),
                                                                 testing::HasSubstr(message))));
        // Cleared again so that the search below sees only what the tap causes, not the error
        // logged at the start.
        driver.log.clear();
        driver.Tap(Vec2(270, 480));
        Wait(2);
        // Without its first letter the word is found whether or not it is capitalised.
        EXPECT_FALSE(Logged("xception"));
        EXPECT_EQ(PlayerData().level, 80);
        EXPECT_EQ(Outcome(), "playing");
    }
}

TEST_F(LevelChoice, FromALevelWithABadFileThePlayerGetsHomeOrPastIt) {
    driver.allowsExceptions = true;
    // Level 2 reads file L1, so this breaks the level started below.
    platform.assetOverrides["resources/levels-csv/L1.csv"] = "C-U";
    StartPlain();
    WaitForAds(driver);
    Run("start Normal 2");
    Tap("btnSettings");
    Tap("btnHome");
    Wait(1);
    EXPECT_FALSE(GamePlay().IsPlaying());

    // Level 2 has a lesson, which would switch the helpers off.
    Run("start Normal 2");
    Tap("btnSkip");
    WatchAd(driver);
    EXPECT_EQ(PlayerData().level, 3);
}

TEST_F(LevelChoice, TheDeveloperAidsBuildATestFileAndFindPedestrians) {
    Play(TWO_CARS);
    ZoomjamGroup& group = GetZoomjam();
    group.ClearCurrentLevel();
    // The filter is shared by the whole program, so it is kept here and put back at the end. The
    // expectations in between do not leave the test when they fail.
    const LogLevel filter = Log::Filter();
    Log::SetFilter(LogLevel::Info);
    group.TestSpawnLevel();
    EXPECT_TRUE(Logged("null levelTest"));

    platform.assetOverrides["resources/trial.csv"] = "c-u-s-v,0\nv,0";
    group.levelTest = "trial";
    group.TestSpawnLevel();
    // The text was written in small letters, so finding capitals shows that the log holds the grid
    // as it was read.
    EXPECT_TRUE(Logged("TestSpawnLevel BEGIN:") && Logged("C-U-S-V,0"));
    EXPECT_EQ(Level().LevelObject().Name(), "Level_trial");
    // The name holds the cell: x = 0 and, as the upper of two rows, y = 1.
    EXPECT_EQ(CarAt(0).GetNode().Name(), "C_0_1");

    ZoomjamGroupConfig::LogFindLevel();
    EXPECT_TRUE(Logged("[7,")) << "the file that teaches them is the first";
    Log::SetFilter(filter);
}

TEST(LevelUnlockCarConfig, GivesTheCarOfTheLastLevelReached) {
    LevelUnlockCarConfig config;
    config.listLevel = {5, 12};
    // The id is the number of listed levels already reached: 0 at level 4, 1 from 5 to 11 and 2
    // from 12 on. A new car is announced only on a listed level itself.
    for (const auto& [level, id] : {std::pair(4, 0), {5, 1}, {11, 1}, {12, 2}, {900, 2}}) {
        EXPECT_EQ(config.GetUnlockCarID(level), id) << level;
        EXPECT_EQ(config.IsUnlockNewCar(level), level == 5 || level == 12);
    }
}

TEST_F(LevelChoice, AnOddButReadableBoardCanBePlayed) {
    std::string largest;
    // Writes all cells but the last, with a line break after every MAX_BOARD_SIDE of them. The car
    // added below fills the bottom right corner and completes the square.
    for (size_t cell = 1; cell < MAX_BOARD_SIDE * MAX_BOARD_SIDE; ++cell)
        largest += cell % MAX_BOARD_SIDE ? "X," : "X\n";
    const std::string boards[] = {
        "C-U-S-V",
        "C-U-Q-V,P-1-S,P-1-F\nV,TR-1-S-R-2,TR-1-F\nV,TR-1-N-Q-HIDE,0",
        "TR-1-S-U-0,C-U-S-V\nTR-1-F,V\nTR-1-N-L-HIDE,V",
        largest + "C-R-S-X",
    };
    for (const std::string& board : boards) {
        // The text is cut short because the largest board would flood the failure message.
        SCOPED_TRACE(board.substr(0, 60));
        Play(board);
        Run("solve");
    }
}

TEST_F(LevelChoice, ALevelLooksTheSameOnEveryPlayAndLeavesNothingBehind) {
    const auto colours = [&] {
        FileOf("Normal 200");
        std::vector<Color> found;
        for (Car* car : Level().listCar)
            found.push_back(car->carSkin->GetMeshRenderer()->GetMaterial().color);
        return found;
    };
    const std::vector<Color> first = colours();
    // Counted after the first start, so a second start that leaves old objects behind raises the
    // number.
    const int children = GetZoomjam().GetNode().ChildCount();
    EXPECT_EQ(colours(), first);
    // At least two colours must occur, since equal lists would prove little if all cars looked
    // alike.
    EXPECT_LT(std::ranges::count(first, first[0]), std::ssize(first));
    EXPECT_EQ(GetZoomjam().GetNode().ChildCount(), children);
    EXPECT_EQ(Level().LevelObject().Name(), "Level_L199");
}

} // namespace
} // namespace Vorn::Zoomjam
