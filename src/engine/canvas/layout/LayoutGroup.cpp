/*
 * Collects the children that take part in a layout, and turns positions counted downwards from the
 * top left into anchored ones for the groups built on it.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace Engine {

Vec2 LayoutGroup::PreferredSize() {
    return ContentSize(PlacedChildren()) + PaddingSize();
}

const std::vector<RectTransform*>& LayoutGroup::PlacedChildren() {
    m_Children.clear();
    for (const Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed())
            continue;
        const auto* element = child->Get<LayoutElement>();
        if (auto* rect = child->Get<RectTransform>(); rect && !(element && element->ignoreLayout))
            m_Children.push_back(rect);
    }
    return m_Children;
}

Vec2 LayoutGroup::Room() const {
    return RectTransform::Of(GetNode()).Size() - PaddingSize();
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Anchored positions grow upwards, hence the minus. Without padding, a 100 by 40 child with
    // its pivot at the centre and its corner at (10, 20) goes to (60, -40).
    child.SetAnchoredPosition(
        {padding.left + corner.x + size.x * pivot.x, -(padding.top + corner.y + size.y * (1 - pivot.y))});
}

} // namespace Engine
