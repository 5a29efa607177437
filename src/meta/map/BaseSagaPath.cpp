/*
 * Numbers the nodes of a path from its place in the map and passes each its state, either at once
 * or as a timed run up to the current level. SetData must come before SetLevelProgress, which
 * picks the states by the level each node already holds.
 */
#include "meta/map/BaseSagaPath.h"

namespace Vorn::SagaMap {

namespace {

constexpr float CASCADE_STEP = 0.1f;

} // namespace

void BaseSagaPath::SetData(int scrollIndex) {
    SetScrollIndex(scrollIndex);
    GetNode().SetName(fmt::format("SagaPath-{}", scrollIndex));
    // With 10 nodes, path 2 holds levels 21 to 30.
    for (int k = 0; k < ItemCount(); k++)
        listItem[k]->SetData(k + scrollIndex * ItemCount() + 1);
}

void BaseSagaPath::SetLevelProgress(int currentLevel, int maxUnlockLevel) {
    for (const auto& item : listItem)
        item->SetLevelState(item->Level() > maxUnlockLevel, item->Level() == currentLevel);
}

void BaseSagaPath::SetLevelProgress(int lastLevel, int currentLevel, int maxUnlockLevel) {
    int turn = 0;
    for (const auto& item : listItem) {
        const int level = item->Level();
        // From last level 3 to current level 5, the nodes 3, 4 and 5 get delays of 0, 0.1 and 0.2.
        if (level < lastLevel || level > currentLevel)
            item->SetLevelState(level > maxUnlockLevel, level == currentLevel);
        else
            item->SetLevelState(level < currentLevel, level == currentLevel, CASCADE_STEP * turn++);
    }
}

void BaseSagaPath::UpdateListItem() {
    const auto items = GetNode().GetAllInChildren<BaseSagaPathItem>(true);
    listItem.assign(items.begin(), items.end());
}

} // namespace Vorn::SagaMap
