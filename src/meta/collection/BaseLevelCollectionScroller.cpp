/*
 * Scales a path to the window and works out where a jump to a level lands.
 */
#include "meta/collection/BaseLevelCollectionScroller.h"

namespace Vorn::LevelCollection {

float BaseLevelCollectionScroller::GetCellViewSize(int /*dataIndex*/) {
    // The smaller ratio decides, so that a path fits in both directions.
    const Vec2 fit = GetRectTransform().Size() / standardFullSize;
    return bigItemHeight * std::min(fit.x, fit.y);
}

void BaseLevelCollectionScroller::JumpBefore(int level) {
    if (!GetNode().IsActiveInHierarchy())
        return;
    // If a path holds 5 levels, level 12 has 11 below it: path 2, place 1. The jump then aims at
    // path 1.
    const int below = std::max(level - 1, 0);
    const int path = below / NumberLevelPerPath();
    JumpToIndex(std::max(path - 1, 0), TemplatePath().GetJumpOffset(below % NumberLevelPerPath()));
}

} // namespace Vorn::LevelCollection
