/*
 * Turns a saga level into one spawn call on the Zoomjam group, by a different rule for each
 * strategy. Level and boss flag arrive as ZoomjamGroupConfig::CalculateLevelBasedOnType worked
 * them out. A strategy folds large numbers back into a loop or picks from a file list, adds the
 * mechanics it needs to the shared element set, and then spawns, so the elements are in place
 * before the level is requested.
 */
#include "zoomjam/choice/LevelStrategies.h"

#include "core/config/GameConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "core/random/MathHelper.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/choice/RemoteConfig.h"

#include <algorithm>

namespace Vorn {
namespace {

constexpr int CUSTOM_OBSTACLE_LEVELS = 4;
constexpr int BARRIER_LOOP_START = 3;
constexpr int BARRIER_LEVELS = 10;

// Numbers up to 784 pass unchanged, zero and negative ones included; larger ones are repeated
// within 101 to 784.
int Wrap(int number) {
    if (number <= ZoomjamGroupConfig::LEVEL_MAX_FROM_CSV)
        return number;
    return MathHelper::RepeatInt(ZoomjamGroupConfig::LEVEL_START_LOOP, ZoomjamGroupConfig::LEVEL_MAX_FROM_CSV, number);
}

// Goes round the list by remainder: with 3 files, index 4 gives 4 % 3 = 1, the second file. The
// check must come first, since an empty list would mean a division by zero and a negative index
// would turn into a huge unsigned one.
int PickInTurn(const std::vector<int>& files, int index) {
    if (files.empty() || index < 0)
        throw Zoomjam::LevelError("There is no level file to choose from");
    return files[index % files.size()];
}

bool IsListed(std::span<const int> list, int number) {
    return std::ranges::find(list, number) != list.end();
}

} // namespace

void NormalLevelStrategy::SetNewLevel(int level, bool) {
    GetZoomjam().SpawnLevel(Wrap(GamePlayGroup::GetLevelZoomjam(level)));
}

void ObstacleLevelStrategy::SetNewLevel(int level, bool isLevelBoss) {
    ZoomjamGroupConfig& config = GetZoomjamGroupConfig();
    Zoomjam::ZoomjamGroup& group = GetZoomjam();
    if (isLevelBoss) {
        group.zoomjamElements.Add(ZoomjamElement::Obstacle);
        // Boss levels 1 to 4 have layouts of their own; boss level 5 gives index 5 - 4 - 1 = 0,
        // the first listed file.
        if (level <= CUSTOM_OBSTACLE_LEVELS)
            group.SpawnCustomLevelObstacle(level);
        else
            group.SpawnLevel(PickInTurn(config.ListLevelsObstacle(), level - CUSTOM_OBSTACLE_LEVELS - 1));
    } else if (level <= std::ssize(config.ListLevelsNormalObstacle())) {
        group.SpawnLevel(PickInTurn(config.ListLevelsNormalObstacle(), level - 1));
    } else {
        group.SpawnLevel(PickInTurn(config.ListLevelsNormalObstacleLoop(), level - config.LEVEL_START_LOOP));
    }
}

void BarrierLevelStrategy::SetNewLevel(int level, bool isLevelBoss) {
    if (!isLevelBoss)
        return GetZoomjam().SpawnLevel(Wrap(level));
    ZoomjamElements().Add(ZoomjamElement::Barrier);
    // Saga level 55 arrives as boss level 11, which is past 10 and so is repeated within 3 to 10;
    // boss levels 1 and 2 stay out of that loop.
    if (level > BARRIER_LEVELS)
        level = MathHelper::RepeatInt(BARRIER_LOOP_START, BARRIER_LEVELS, level);
    GetZoomjam().SpawnCustomLevelBarrier(level);
}

void BarrierV2LevelStrategy::SetNewLevel(int level, bool) {
    ZoomjamElements().Add({ZoomjamElement::BarrierV2, ZoomjamElement::Pedestrian});
    const int number = Wrap(GamePlayGroup::GetLevelZoomjam(level));
    // The order is the priority. An attempt that returns false has changed nothing, so the next
    // one can still spawn.
    if (!TrySpawnDifficultyV3(number + 1) && !TrySpawnStuckPoint(number + 1, number))
        SpawnFile(number);
}

bool BarrierV2LevelStrategy::TrySpawnDifficultyV3(int sagaLevel) {
    const LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
    if (GetGame().levelDifficultyVersion != 3 || !run.IsLevelIndexMatched(sagaLevel))
        return false;
    GetZoomjam().SpawnCustomLevelDifficultyV3(run.currentLevelIndex);
    GetGamePlayData().isPlayingLevelDifficultyV3 = true;
    if (run.remoteConfigLevel == PlayerData().level)
        Services().PushEvent(
            TrackingEvent::RemoteStuckPoint("play_level", run.levelSeed, run.IsLevelCustom(), "level_v3"));
    return true;
}

bool BarrierV2LevelStrategy::TrySpawnStuckPoint(int sagaLevel, int levelIndex) {
    // The remote position is read last, only while the flag is on and the stuck point is not yet
    // passed.
    if (!GetGame().isHaveRemoteStuckPoint || PlayerData().isPassedStuckPoint ||
        sagaLevel != Config().remoteConfig->GetLevelPosition())
        return false;
    GetZoomjam().SpawnCustomLevelRemoteStuckPoint(levelIndex);
    Services().PushEvent(TrackingEvent::RemoteStuckPoint("play_level", 0, 1, "stuck_point"));
    return true;
}

// The order matters where lists overlap: 17 and 47 are in both the difficulty and the new mechanic
// list, 39 and 51 in both the train timer and the new mechanic list. The earlier branch wins if
// its flag is on; otherwise the file falls through to the later one.
void BarrierV2LevelStrategy::SpawnFile(int number) {
    Zoomjam::ZoomjamGroup& group = GetZoomjam();
    const Game& game = GetGame();
    if (IsListed(ZoomjamGroupConfig::ListLevelReplaceBarrierV2, number)) {
        group.SpawnCustomLevelBarrierV2(number);
    } else if (game.levelDifficultyVersion == 2 && IsListed(ZoomjamGroupConfig::ListLevelDifficultyV2, number)) {
        group.SpawnCustomLevelDifficultyV2(number);
    } else if (game.isHaveTimerV2 && IsListed(ZoomjamGroupConfig::ListLevelsTrainTimer, number)) {
        group.zoomjamElements.Add(ZoomjamElement::Train);
        group.SpawnCustomLevelTrain(number);
    } else if (game.hasZigZagAndBlind && IsListed(ZoomjamGroupConfig::ListLevelsNewMechanic, number)) {
        group.zoomjamElements.Add({ZoomjamElement::Train, ZoomjamElement::Blind});
        group.SpawnCustomLevelNewMechanic(number);
    } else {
        group.SpawnLevel(number);
    }
}

} // namespace Vorn
