#pragma once

#include "meta/map/BaseMapBigItem.h"
#include "meta/map/BaseSagaPathItem.h"

#include <vector>

namespace Vorn::SagaMap {

/// A path that numbers its nodes by its place in the map.
class BaseSagaPath : public MapScroller::BaseMapBigItem {
public:
    /// Lowest level first; never empty.
    std::vector<Ref<BaseSagaPathItem>> listItem;

    int ItemCount() const { return static_cast<int>(listItem.size()); }
    virtual int MinLevel() const { return ScrollIndex() * ItemCount() + 1; }
    virtual int MaxLevel() const { return ItemCount() * (ScrollIndex() + 1); }

    void SetData(int scrollIndex) override;
    virtual void SetLevelProgress(int currentLevel, int maxUnlockLevel);
    /// The nodes from the last level to the current one change one after another.
    virtual void SetLevelProgress(int lastLevel, int currentLevel, int maxUnlockLevel);
    virtual float GetJumpOffset(int itemIndex) const { return listItem.at(itemIndex)->GetJumpOffset(); }

    /// Takes the nodes below the path, in hierarchy order.
    void UpdateListItem();
};

} // namespace Vorn::SagaMap
