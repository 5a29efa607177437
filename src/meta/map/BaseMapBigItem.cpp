/*
 * Stores which path a recycled cell shows and which list it belongs to, and tints the cells that
 * are plain images.
 */
#include "meta/map/BaseMapBigItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/scroll/RecyclingList.h"

namespace Vorn::MapScroller {

namespace {

constexpr Color TEST_COLORS[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 235 / 255.f, 4 / 255.f, 1}};

} // namespace

void BaseMapBigItem::SetData(int scrollIndex) {
    SetScrollIndex(scrollIndex);
    if (Image* image = GetNode().Get<Image>()) {
        GetNode().SetName(fmt::format("BigItem-{}", scrollIndex));
        // The colours repeat every four cells: index 5 gives 5 % 4 = 1, green. The index must not
        // be negative.
        image->SetColor(TEST_COLORS[scrollIndex % std::size(TEST_COLORS)]);
    }
}

RecyclingList* BaseMapBigItem::Scroller() const {
    return m_Scroller;
}

void BaseMapBigItem::SetScroller(RecyclingList& scroller) {
    m_Scroller = scroller;
}

} // namespace Vorn::MapScroller
