#pragma once

#include "engine/base/Math.h"
#include "engine/canvas/layout/LayoutRule.h"

#include <vector>

namespace Engine {

class RectTransform;

/// Places those of its children that are switched on, anchoring each to its own top-left corner.
class LayoutGroup : public LayoutRule {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    /// Where the children sit when they do not fill the group: (0, 0) is top left, (1, 1) bottom right.
    Vec2 alignment{0.5f};

    /// The size that holds the children and the padding exactly.
    Vec2 PreferredSize();

protected:
    virtual Vec2 ContentSize(const std::vector<RectTransform*>& children) const = 0;

    /// Good until the next call.
    const std::vector<RectTransform*>& PlacedChildren();
    /// The group's size less its padding.
    Vec2 Room() const;
    /// `corner` is the child's top-left corner, measured rightwards and downwards from that of the room.
    void Place(RectTransform& child, Vec2 corner, Vec2 size) const;

private:
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

    std::vector<RectTransform*> m_Children;
};

} // namespace Engine
