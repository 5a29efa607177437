#pragma once

#include "core/config/BaseConfig.h"

#include <array>
#include <memory>

namespace Vorn {

/// One way of turning a saga level into a level file and its mechanics.
class ILevelStrategy {
public:
    virtual ~ILevelStrategy() = default;

    /// Takes the result of ZoomjamGroupConfig::CalculateLevelBasedOnType and has the level built.
    virtual void SetNewLevel(int level, bool isLevelBoss) = 0;
};

/// Which files the saga reads under which feature flags.
class ZoomjamGroupConfig : public BaseConfig {
public:
    static constexpr int LEVEL_MAX_FROM_CSV = 784;
    /// After the last file the saga goes round from this one.
    static constexpr int LEVEL_START_LOOP = 101;

    static constexpr std::array ListLevelReplaceBarrierV2{15, 20, 25, 30, 35};
    static constexpr std::array ListLevelDifficultyV2{4, 6, 17, 23, 47};
    static constexpr std::array ListLevelsTrainTimer{9, 14, 19, 24, 28, 34, 39, 46, 51};
    static constexpr std::array ListLevelsNewMechanic{13, 17, 39, 42, 44, 47, 51, 53, 59, 79};

    struct TypedLevel {
        int number;
        bool isLevelBoss;
    };

    /// A JSON list of the saga files that hold obstacles; `levels lists` keeps it up to date.
    std::string jsonLevelsHaveObstacle;

    /// Throws JsonError when the text is no list of whole numbers.
    const std::vector<int>& ListLevelsObstacle();
    /// The saga files without obstacles, and those of them that the loop goes through.
    const std::vector<int>& ListLevelsNormalObstacle();
    const std::vector<int>& ListLevelsNormalObstacleLoop();

    /// With obstacles or switching barriers every fifth level is a boss level, and the two kinds are counted apart.
    static TypedLevel CalculateLevelBasedOnType(int level);
    static std::unique_ptr<ILevelStrategy> DetermineStrategy();

    /// Logs the saga files that have a pedestrian.
    static void LogFindLevel();

    void Describe(Fields& fields);
};

} // namespace Vorn
