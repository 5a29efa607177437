#pragma once

#include "engine/render/flat/Affine2.h"
#include "engine/scene/Node.h"

namespace Engine {

/// The rectangle of a node on a canvas, placed against that of its parent.
///
/// The anchors are fractions of the parent's rectangle, from its bottom-left corner. The size is the span between the
/// anchors plus the size delta. The node's origin is at the pivot, a fraction of this rectangle; the anchored position
/// is how far that lies from the same fraction of the anchors' span. It is worked out from the node's local position,
/// so moving the node in any way moves the rectangle. Every change reaches the whole subtree at once.
class RectTransform final : public Component {
public:
    /// The node's rectangle; one that has none gets 100 x 100 in the middle of its parent.
    static RectTransform& Of(Node& node);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    Vec2 AnchoredPosition() const;
    /// These keep the anchored position and the size delta, so they may move the rectangle.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(m_SizeDelta + size - Size()); }
    /// In the node's own space.
    Rect GetRect() const;

    /// From the node's own space to screen pixels.
    Affine2 ToScreen() const;
    /// The upright box round the rectangle, in screen pixels.
    Rect ScreenRect() const { return ToScreen().BoxAround(GetRect()); }
    /// The pivot, when the node is scaled to nothing.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

private:
    void Attach() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Reflow(Vec2 anchoredPosition) const;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{100};
    /// The parent that m_ParentRect was read from; a node does not tell its components when it gets another.
    mutable const Node* m_Parent = nullptr;
    mutable Rect m_ParentRect;
};

} // namespace Engine
