#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/scene/Routine.h"
#include "meta/map/BaseMapBigItem.h"

namespace Vorn::MapScroller {

/// Feeds the RecyclingList on its node with a row of tall paths. A path has a true index, counted from the start of the
/// map, and a data index, counted from the top of the list; a reversed map starts at the bottom.
class BaseMapScroller : public GameBehaviour, public ListDataSource {
public:
    static constexpr int DEFAULT_NUMBER_BIGITEM = 5;

    Template<BaseMapBigItem> templateBigItem;
    bool isAutoInit = false;
    bool isReverseScroll = true;
    int numberBigItem = DEFAULT_NUMBER_BIGITEM;

    RecyclingList& Scroller();
    RectTransform& GetRectTransform() const { return RectTransform::Of(GetNode()); }

    int IndexLastData() const { return numberBigItem - 1; }
    /// The mirror is its own inverse, so all three are the same.
    int ConvertIndex(int index) const { return isReverseScroll ? IndexLastData() - index : index; }
    int GetTrueIndex(int dataIndex) const { return ConvertIndex(dataIndex); }
    int GetScrollIndex(int trueIndex) const { return ConvertIndex(trueIndex); }

    /// Each rebuilds the list, scrolled to its top, and may be called at any time.
    virtual void InitScroller() { InitScroller(DEFAULT_NUMBER_BIGITEM, 0, 0); }
    virtual void InitScroller(int count);
    virtual void InitScroller(int count, int jumpIndex, float cellOffset);
    /// One frame from now, brings the point `cellOffset` of a path (0 is its top, 1 its bottom) to the top of the view.
    virtual void JumpToIndex(int trueIndex, float cellOffset);
    virtual Routine IEnumDelayJump(int trueIndex, float cellOffset);

    Component& GetCellView(RecyclingList& list, int dataIndex) override;
    float GetCellViewSize(int /*dataIndex*/) override { return GetRectTransform().Size().y; }
    int GetNumberOfCells() override { return numberBigItem; }

protected:
    void Start() override;

private:
    Ref<RecyclingList> m_Scroller;
};

} // namespace Vorn::MapScroller
