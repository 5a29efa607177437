#pragma once

#include "core/Vorn.h"

#include <vector>

namespace Vorn {

/// The run of hard replacement levels that a remote value can start at some saga level. Saved with the profile.
struct LevelDifficultyV3Data {
    bool isEnabled = false;
    /// The run replaces its first level by the level `levelSeed`.
    bool isLevelSeed = false;
    int levelSeed = 0;
    /// The saga level at which the run started.
    int remoteConfigLevel = 0;
    /// The next replacement level of the run.
    int currentLevelIndex = 0;
    /// How far after `remoteConfigLevel` each replacement level comes.
    std::vector<int> listLevelOffset = {0, 3, 6, 11, 14, 17, 25, 28, 31};

    /// Whether the next replacement is due at this saga level.
    bool IsLevelIndexMatched(int level) const;
    /// The "custom level" value that analytics report for the run.
    int IsLevelCustom() const { return isLevelSeed ? 0 : remoteConfigLevel; }

    void Describe(Fields& fields);
    /// Takes stored values out of range as the nearest usable ones. There is a replacement level for each of the
    /// default offsets, so a longer stored list is cut to that length, and the run stops at its end.
    void KeepInRange(int maxLevel);
};

} // namespace Vorn
