#pragma once

#include "meta/map/BaseSagaMapScroller.h"

namespace Vorn::LevelCollection {

/// The map of a side mode. Its paths are short, so a jump aims at the path before the level to bring that into view.
class BaseLevelCollectionScroller : public SagaMap::BaseSagaMapScroller {
public:
    /// Of one path, while the map is as large as `standardFullSize`.
    float bigItemHeight = 0;

    float GetCellViewSize(int dataIndex) override;
    void JumpToLevelProgress() override { JumpBefore(MaxUnlockLevel()); }

protected:
    /// Does nothing while the map is switched off.
    void JumpBefore(int level);
};

} // namespace Vorn::LevelCollection
