#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class RecyclingList;
}

namespace Vorn::MapScroller {

/// One tall cell of a map. Cells are recycled, so each draws itself anew from SetHeader, SetFooter and SetData.
class BaseMapBigItem : public GameBehaviour {
public:
    /// Shown on the first path only, and on the last only. Either may be empty.
    Ref<Node> header;
    Ref<Node> footer;

    /// The true index of the path that the cell shows now.
    virtual int ScrollIndex() const { return m_ScrollIndex; }
    virtual void SetScrollIndex(int scrollIndex) { m_ScrollIndex = scrollIndex; }
    /// A cell that is a plain image is tinted by its index, which shows the recycling at work.
    virtual void SetData(int scrollIndex);
    virtual void SetHeader(bool isActive) { SetActive(header, isActive); }
    virtual void SetFooter(bool isActive) { SetActive(footer, isActive); }

    RecyclingList* Scroller() const;
    void SetScroller(RecyclingList& scroller);

private:
    int m_ScrollIndex = 0;
    Ref<RecyclingList> m_Scroller;
};

} // namespace Vorn::MapScroller
