/*
 * Fits an element to its parent by watching the parent's size. Update compares it with the size
 * last applied and calls UpdateRect on a change or when marked dirty; UpdateRect then scales the
 * node or its grid.
 */
#include "core/components/AspectRatioScaler.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayout.h"

namespace Vorn {

// Taking the smaller ratio keeps both sides inside: a design of 1080 by 1920 in a parent of 2160
// by 2880 gives 2 and 1.5, so 1.5 is used.
float AspectRatioScaler::GetScale(Vec2 currentSize, Vec2 originSize) {
    return std::min(currentSize.x / originSize.x, currentSize.y / originSize.y);
}

void AspectRatioScaler::ScaleGrid(Vec2 cellSize, Vec2 spacing) {
    m_IsScaleScrollGrid = true;
    m_CellSizeOrigin = cellSize;
    m_CellSpaceOrigin = spacing;
    m_DelayedSetDirty = true;
}

void AspectRatioScaler::Copy(const AspectRatioScaler& other) {
    m_AspectMode = other.m_AspectMode;
    m_ParentOriginSize = other.m_ParentOriginSize;
}

Vec2 AspectRatioScaler::GetParentSize() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Size() : Vec2(0);
}

void AspectRatioScaler::Update() {
    if (m_DelayedSetDirty || glm::distance(m_LastParentSize, GetParentSize()) >= 0.00001f)
        UpdateRect();
}

void AspectRatioScaler::UpdateRect() {
    if (!IsRunning())
        return;
    m_DelayedSetDirty = false;
    if (m_AspectMode == AspectMode::None)
        return;
    m_LastParentSize = GetParentSize();
    const float scale = GetScale(m_LastParentSize, m_ParentOriginSize);
    // In grid mode the node stays at 1, or its cells would be scaled twice.
    GetNode().SetLocalScale(m_IsScaleScrollGrid ? 1 : scale);
    if (m_IsScaleScrollGrid) {
        auto& grid = GetNode().GetOrAdd<GridLayout>();
        // Always computed from the designed measures, so repeated updates don't compound the
        // scale.
        grid.cellSize = m_CellSizeOrigin * scale;
        grid.spacing = m_CellSpaceOrigin * scale;
    }
}

} // namespace Vorn
