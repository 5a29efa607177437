#include "core/profile/LevelDifficultyV3Data.h"

#include "engine/base/Record.h"

#include <algorithm>

namespace Vorn {

bool LevelDifficultyV3Data::IsLevelIndexMatched(int level) const {
    const auto index = static_cast<size_t>(currentLevelIndex);
    return isEnabled && index < listLevelOffset.size() && level == int64_t{remoteConfigLevel} + listLevelOffset[index];
}

void LevelDifficultyV3Data::Describe(Fields& fields) {
    FIELDS(fields, isEnabled, isLevelSeed, levelSeed, remoteConfigLevel, currentLevelIndex);
    fields.Add("listLevelOffset", listLevelOffset, FieldRule::Replace);
}

void LevelDifficultyV3Data::KeepInRange(int maxLevel) {
    const size_t levels = LevelDifficultyV3Data().listLevelOffset.size();
    if (listLevelOffset.size() > levels)
        listLevelOffset.resize(levels);
    currentLevelIndex = std::clamp(currentLevelIndex, 0, static_cast<int>(listLevelOffset.size()));
    remoteConfigLevel = std::clamp(remoteConfigLevel, 0, maxLevel);
    // A kept seed is the saga level that is played in place of the first one of the run.
    levelSeed = std::clamp(levelSeed, isLevelSeed ? 1 : 0, maxLevel);
}

} // namespace Vorn
