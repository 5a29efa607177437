#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, disables or lets taps through everything on and below its node. Nested groups combine.
class CanvasGroup final : public Component {
public:
    /// The product of the alphas of the groups on and above a node.
    static float InheritedAlpha(const Node& node);
    static bool IsInteractable(const Node& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace Engine
