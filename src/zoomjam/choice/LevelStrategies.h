#pragma once

#include "zoomjam/choice/ZoomjamGroupConfig.h"

namespace Vorn {

/// The saga files in order, with no mechanics.
class NormalLevelStrategy : public ILevelStrategy, GameAccess {
public:
    void SetNewLevel(int level, bool isLevelBoss) override;
};

/// Boss levels have obstacles; the others are the saga files without any.
class ObstacleLevelStrategy : public ILevelStrategy, GameAccess {
public:
    void SetNewLevel(int level, bool isLevelBoss) override;
};

/// Boss levels have barriers that switch on every move.
class BarrierLevelStrategy : public ILevelStrategy, GameAccess {
public:
    void SetNewLevel(int level, bool isLevelBoss) override;
};

/// The saga files with pedestrians and timed barriers, some of them replaced as the flags and remote values say.
class BarrierV2LevelStrategy : public ILevelStrategy, GameAccess {
public:
    void SetNewLevel(int level, bool isLevelBoss) override;

private:
    static bool TrySpawnDifficultyV3(int sagaLevel);
    static bool TrySpawnStuckPoint(int sagaLevel, int levelIndex);
    static void SpawnFile(int number);
};

} // namespace Vorn
