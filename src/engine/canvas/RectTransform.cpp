/*
 * Places a rectangle against a kept copy of its parent's, with the node's local position as the
 * record of where it lies. Methods that need the parent's rectangle call Attach first, which reads
 * it again when the node has another parent. Reflow writes the position and hands a changed
 * rectangle down to the children. Setters of anchors and pivot read the anchored position before
 * the change, since it is measured from a point that the change moves.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Of(Node& node) {
    RectTransform& rect = node.GetOrAdd<RectTransform>();
    rect.Attach();
    return rect;
}

Vec2 RectTransform::AnchoredPosition() const {
    Attach();
    return Vec2(GetNode().LocalPosition()) - AnchorPoint();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    m_AnchorMin = min;
    m_AnchorMax = max;
    Reflow(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    m_Pivot = pivot;
    Reflow(position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // The anchor point does not depend on the size delta, so the anchored position can still be
    // read after the exchange.
    if (std::exchange(m_SizeDelta, sizeDelta) != sizeDelta)
        Reflow(AnchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Attach();
    const Vec3 local(AnchorPoint() + position, GetNode().LocalPosition().z);
    // The children need no Reflow here: they are placed against GetRect, which is in this node's
    // own space and does not change as the node moves.
    if (local != GetNode().LocalPosition())
        GetNode().SetLocalPosition(local);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of (10, 10) and (-10, -10) give a size delta of -20 a side; with the pivot at 0.5
    // the position is 10 - 10 = 0.
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

Vec2 RectTransform::Size() const {
    Attach();
    return m_ParentRect.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

Affine2 RectTransform::ToScreen() const {
    const Mat4& world = GetNode().WorldMatrix();
    const float scale = Canvas::PixelsPerWorldUnit();
    return {Vec2(world[0]) * scale, Vec2(world[1]) * scale, Canvas::WorldToScreen(world[3])};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Affine2 toScreen = ToScreen();
    return toScreen.Determinant() == 0 ? Vec2(0) : toScreen.Inverse()(screenPoint);
}

/// A new rectangle starts from its anchors; one that has been given another parent stays where that put its node.
void RectTransform::Attach() const {
    if (m_Parent == GetNode().Parent())
        return;
    // m_Parent must be set before the calls below, because they come back into Attach, which then
    // returns at once instead of recursing.
    const bool isNew = std::exchange(m_Parent, GetNode().Parent()) == nullptr;
    m_ParentRect = ParentRect();
    // AnchorPoint already uses the new parent's rectangle, so subtracting it here and adding it in
    // Reflow leaves the node in place. For a new rectangle the local position itself becomes the
    // anchored position.
    Reflow(Vec2(GetNode().LocalPosition()) - (isNew ? Vec2(0) : AnchorPoint()));
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = m_Parent ? m_Parent->Get<RectTransform>() : nullptr;
    return parent ? parent->GetRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    return m_ParentRect.Min() + m_ParentRect.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
}

void RectTransform::Reflow(Vec2 anchoredPosition) const {
    Node& node = GetNode();
    node.SetLocalPosition(Vec3(AnchorPoint() + anchoredPosition, node.LocalPosition().z));
    const Rect rect = GetRect();
    for (Node* childNode : node.Children()) {
        const RectTransform* child = childNode->Get<RectTransform>();
        if (!child)
            continue;
        // Read while the child still holds the old parent rectangle; after the exchange the child
        // would seem to have moved. The walk goes no deeper where the rectangle is unchanged.
        const Vec2 position = child->AnchoredPosition();
        if (std::exchange(child->m_ParentRect, rect) != rect)
            child->Reflow(position);
    }
}

} // namespace Engine
