#include "core/profile/LevelDifficultyV3Data.h"

#include "engine/base/Record.h"

namespace Vorn {

bool LevelDifficultyV3Data::IsLevelIndexMatched(int level) const {
    const auto index = static_cast<size_t>(currentLevelIndex);
    return isEnabled && index < listLevelOffset.size() && level == int64_t{remoteConfigLevel} + listLevelOffset[index];
}

void LevelDifficultyV3Data::Describe(Fields& fields) {
    FIELDS(fields, isEnabled, isLevelSeed, levelSeed, remoteConfigLevel, currentLevelIndex);
    fields.Add("listLevelOffset", listLevelOffset, FieldRule::Replace);
}

} // namespace Vorn
