#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Something that sizes or places rectangles. Late in every frame all running rules measure, from the leaves up, and
/// then arrange, from the root down, so no change ever has to be announced.
class LayoutRule : public Component {
public:
    /// Sizes its own rectangle.
    virtual void Measure() {}
    /// Places its children.
    virtual void Arrange() {}

    /// Applies the rules at and below a node at once, even while the node is switched off.
    static void RebuildNow(Node& root);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
