#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

enum class AspectMode { None, FitInParent };

/// Keeps an element that was designed for one size of parent whole in any other, by scaling either the element or the
/// cells of its grid layout.
class AspectRatioScaler : public Component {
public:
    explicit AspectRatioScaler(Vec2 parentOriginSize = {1080, 1920}, AspectMode mode = AspectMode::FitInParent)
        : m_AspectMode(mode), m_ParentOriginSize(parentOriginSize) {}

    /// The smaller of the two ratios.
    static float GetScale(Vec2 currentSize, Vec2 originSize);

    /// From now on the node's GridLayout is scaled, from these designed measures, instead of the node.
    void ScaleGrid(Vec2 cellSize, Vec2 spacing);
    /// Takes the other's mode and designed parent size.
    void Copy(const AspectRatioScaler& other);
    void ResetParentOriginSize(Vec2 size) { m_ParentOriginSize = size; }
    Vec2 GetParentOriginSize() const { return m_ParentOriginSize; }
    /// Zero when the parent has no rectangle.
    Vec2 GetParentSize() const;

    /// Applies the scale now, if the component is running.
    void UpdateRect();
    void SetDirty() { UpdateRect(); }

protected:
    void OnEnable() override { m_DelayedSetDirty = true; }
    void Update() override;

private:
    AspectMode m_AspectMode;
    Vec2 m_ParentOriginSize;
    bool m_IsScaleScrollGrid = false;
    Vec2 m_CellSizeOrigin{0};
    Vec2 m_CellSpaceOrigin{0};
    bool m_DelayedSetDirty = false;
    Vec2 m_LastParentSize{0};
};

} // namespace Vorn
