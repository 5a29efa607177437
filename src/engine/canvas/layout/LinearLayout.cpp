/*
 * Lines children up along one axis, serving rows and columns with the same code by indexing
 * vectors with Along and Across. The asked sizes are summed first. What the room has left then
 * goes to the flexible children by share or, when there are no shares, to the alignment.
 */
#include "engine/canvas/layout/LinearLayout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

float ShareOf(const RectTransform& child) {
    const auto* element = child.GetNode().Get<LayoutElement>();
    return element ? element->flexible : 0;
}

} // namespace

void LinearLayout::Arrange() {
    const auto& children = PlacedChildren();
    const Vec2 room = Room();
    const float spare = room[Along()] - ContentSize(children)[Along()];
    float shares = 0;
    for (const RectTransform* child : children)
        shares += ShareOf(*child);

    Vec2 corner(0);
    // A negative spare moves the start back: at alignment 0.5, an overflow of 40 hangs out by 20
    // at each end.
    corner[Along()] = shares > 0 ? 0 : spare * alignment[Along()];
    for (RectTransform* child : children) {
        Vec2 size = AskedSize(*child);
        // With 60 to spare, shares of 1 and 2 gain 20 and 40. When there is nothing to spare,
        // children keep their asked sizes.
        if (shares > 0 && spare > 0)
            size[Along()] += spare * ShareOf(*child) / shares;
        if (stretchAcross)
            size[Across()] = room[Across()];
        corner[Across()] = (room[Across()] - size[Across()]) * alignment[Across()];
        Place(*child, corner, size);
        corner[Along()] += size[Along()] + spacing;
    }
}

Vec2 LinearLayout::ContentSize(const std::vector<RectTransform*>& children) const {
    Vec2 total(0);
    for (const RectTransform* child : children) {
        const Vec2 size = AskedSize(*child);
        total[Along()] += size[Along()] + (child == children.front() ? 0 : spacing);
        total[Across()] = std::max(total[Across()], size[Across()]);
    }
    return total;
}

Vec2 LinearLayout::AskedSize(const RectTransform& child) const {
    Vec2 size = child.Size();
    const auto* element = child.GetNode().Get<LayoutElement>();
    if (!element)
        return size;
    // The current size already includes the share given last time; counting it again would keep
    // the child from shrinking with the room.
    if (element->flexible > 0)
        size[Along()] = 0;
    return glm::max(size, Vec2(element->minWidth, element->minHeight));
}

} // namespace Engine
