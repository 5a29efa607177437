#pragma once

#include "meta/collection/BaseLevelCollectionScroller.h"

namespace Vorn::LevelCollection {

/// The map of one ladder. All of its levels show, so it jumps to the current one and not to the last.
class ChallengeLevelCollectionScroller : public BaseLevelCollectionScroller {
public:
    void JumpToLevelProgress() override { JumpBefore(CurrentLevel()); }
};

} // namespace Vorn::LevelCollection
