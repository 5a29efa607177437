#pragma once

#include "core/GameTypes.h"

#include <string>
#include <vector>

namespace Vorn::LevelCollection {

enum class ChallengeLevelCollectionItemType { Hard, Crazy };

/// The rules of one of the two ladders, and its part of the player's profile.
struct ChallengeLadder {
    static constexpr int LEVEL_COUNT = CHALLENGE_LEVELS;
    static constexpr int SAGA_LEVELS_PER_HARD_LEVEL = 5;
    static constexpr int HARD_WINS_FOR_CRAZY = 10;

    static ChallengeLadder Of(ChallengeLevelCollectionItemType type);
    static int HardWins();

    /// Whether the player has come far enough to buy the level, and what it says until then.
    bool IsReached(int level) const;
    std::string Condition(int level) const;

    GameMode mode;
    int unlockCost;
    /// How many of a helper a win gives.
    int rewardAmount;
    int& currentLevel;
    std::vector<int>& unlocked;
    std::vector<int>& played;
    const std::vector<int>& completed;
};

} // namespace Vorn::LevelCollection
