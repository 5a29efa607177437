/*
 * Feeds a recycling list with map cells. InitScroller sets the count, makes this object the data
 * source and reloads the list; GetCellView then fills each cell, translating the list's index into
 * the true one that cells work with.
 */
#include "meta/map/BaseMapScroller.h"

#include "engine/base/Log.h"

namespace Vorn::MapScroller {

RecyclingList& BaseMapScroller::Scroller() {
    if (!m_Scroller)
        m_Scroller = GetNode().Get<RecyclingList>();
    return *m_Scroller;
}

void BaseMapScroller::Start() {
    if (isAutoInit)
        InitScroller();
}

void BaseMapScroller::InitScroller(int count) {
    if (count == 0) {
        Log::Error("InitScroller numberBigItem = 0");
        count = DEFAULT_NUMBER_BIGITEM;
    }
    numberBigItem = count;
    Scroller().SetDataSource(*this);
    Scroller().ReloadData(0);
}

void BaseMapScroller::InitScroller(int count, int jumpIndex, float cellOffset) {
    InitScroller(count);
    JumpToIndex(jumpIndex, cellOffset);
}

void BaseMapScroller::JumpToIndex(int trueIndex, float cellOffset) {
    StartRoutine(IEnumDelayJump(trueIndex, cellOffset));
}

Routine BaseMapScroller::IEnumDelayJump(int trueIndex, float cellOffset) {
    // The jump runs a frame later, so after InitScroller it follows the reload instead of sharing
    // its frame.
    co_await Wait::NextFrame();
    Scroller().JumpToDataIndex(GetScrollIndex(trueIndex), {.cellOffset = cellOffset});
}

Component& BaseMapScroller::GetCellView(RecyclingList& list, int dataIndex) {
    BaseMapBigItem& cell = list.GetCellView(templateBigItem);
    const int trueIndex = GetTrueIndex(dataIndex);
    cell.SetScroller(list);
    // Header and footer are both set for every cell, since a recycled one may still show those of
    // its last path.
    cell.SetHeader(trueIndex == 0);
    cell.SetFooter(trueIndex == IndexLastData());
    cell.SetData(trueIndex);
    return cell;
}

} // namespace Vorn::MapScroller
