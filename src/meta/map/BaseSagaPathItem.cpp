/*
 * Draws one level node from its number and state, and works out the scroll offset that brings it
 * into view.
 */
#include "meta/map/BaseSagaPathItem.h"

#include "engine/base/Log.h"
#include "engine/canvas/RectTransform.h"

namespace Vorn::SagaMap {

void BaseSagaPathItem::SetData(int level) {
    SetLevel(level);
    GetNode().SetName(fmt::format("SagaMapItem-{}", level));
    textLevel->SetText(std::to_string(level));
    // A recycled node gets a new level, and without this a click would also log the levels it had
    // before.
    button->onClick.Clear();
    button->onClick.Add(*this, [level] { Log::Info("Click SagaMapItem {}", level); });
}

void BaseSagaPathItem::SetLevelState(bool isLock, bool isCurrentPlay) {
    constexpr Color GREY{0.5f, 0.5f, 0.5f, 1}, YELLOW{1, 235 / 255.f, 4 / 255.f, 1}, GREEN{0, 1, 0, 1};
    // A lock outranks the current level.
    if (imageState)
        imageState->SetColor(isLock ? GREY : isCurrentPlay ? YELLOW : GREEN);
}

float BaseSagaPathItem::GetJumpOffset() const {
    // In a path 1000 tall, a node at y 300 lies 0.2 from the top; less the default 0.5, the offset
    // is -0.3.
    const float height = RectTransform::Of(*GetNode().Parent()).Size().y;
    const float y = RectTransform::Of(GetNode()).AnchoredPosition().y;
    return (height / 2 - y) / height - JumpOffset();
}

} // namespace Vorn::SagaMap
