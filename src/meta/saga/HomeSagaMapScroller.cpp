/*
 * Opens the map at the last level shown and glides to the current one, which then becomes the last
 * level. The two levels differ only between a gain in progress and the end of the glide, and the
 * cars of the path items measure their drive by that gap.
 */
#include "meta/saga/HomeSagaMapScroller.h"

#include "meta/saga/SagaRoad.h"

namespace Vorn::SagaMap {

namespace {

constexpr float EXTRA_CELL_OFFSET = 0.2f;
constexpr float SECONDS_PER_LEVEL = 0.2f;

} // namespace

void HomeSagaMapScroller::SetLevelProgress(int currentLevel, int maxUnlockLevel, int maxLevelNeedToShow) {
    BaseSagaMapScroller::SetLevelProgress(currentLevel, maxUnlockLevel, maxLevelNeedToShow);
    // Zero stands for no level recorded yet. Taking the current one makes the gap zero, so the
    // first opening does not glide.
    if (LastLevel() == 0)
        SetLastLevel(currentLevel);
}

void HomeSagaMapScroller::JumpToLevelProgress() {
    const JumpInfo last = GetJumpInfo(LastLevel());
    // Going there at once as well keeps the top of the list from showing for a frame.
    Scroller().JumpToDataIndex(GetScrollIndex(last.trueIndex), {.cellOffset = last.cellOffset});
    JumpToIndex(last.trueIndex, last.cellOffset);
    if (LastLevel() != CurrentLevel())
        StartRoutine(GlideToCurrentLevel());
}

HomeSagaMapScroller::JumpInfo HomeSagaMapScroller::GetJumpInfo(int level) {
    // With 10 levels to a path, level 23 has 22 below it, which gives path 2 and place 2. Level 0
    // is treated like level 1.
    const int below = std::max(level - 1, 0);
    const int perPath = NumberLevelPerPath();
    return {below / perPath, TemplatePath().GetJumpOffset(below % perPath) + EXTRA_CELL_OFFSET};
}

float HomeSagaMapScroller::GetCellViewSize(int) {
    return SagaRoad::PATH_HEIGHT;
}

Routine HomeSagaMapScroller::GlideToCurrentLevel() {
    co_await Wait::NextFrame();
    const JumpInfo current = GetJumpInfo(CurrentLevel());
    // Three levels take 0.6 seconds, within limits of 0.2 and 1. LastLevel changes only on
    // completion, so an unfinished glide leaves the old level as the next starting point.
    Scroller().JumpToDataIndex(GetScrollIndex(current.trueIndex),
                               {.cellOffset = current.cellOffset,
                                .useSpacing = false,
                                .duration = std::clamp((CurrentLevel() - LastLevel()) * SECONDS_PER_LEVEL, 0.2f, 1.0f),
                                .onComplete = [this] { SetLastLevel(CurrentLevel()); }});
}

void HomeSagaMapScroller::LateUpdate() {
    // The car drives in from the path below its own, so its path must be drawn last.
    if (!Scroller().content)
        return;
    const std::span<Node* const> cells = Scroller().content->GetNode().Children();
    for (Node* cell : cells) {
        const BaseSagaPath& path = *cell->Get<BaseSagaPath>();
        if (cell->IsActiveSelf() && path.MinLevel() <= CurrentLevel() && CurrentLevel() <= path.MaxLevel()) {
            // Reordering changes the children being walked, so the loop must end right after it. A
            // cell that is last already is left alone, which spares a reorder every frame.
            if (cell != cells.back())
                cell->SetAsLastSibling();
            return;
        }
    }
}

} // namespace Vorn::SagaMap
