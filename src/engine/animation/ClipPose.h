#pragma once

#include "engine/animation/Clip.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Node;

/// One clip's hold on a tree of nodes. What the nodes look like when it takes hold is the setup pose, which the clip
/// is relative to and which letting go brings back.
class ClipPose {
public:
    /// A curve whose node the tree lacks is passed over, so that one clip can serve several bodies.
    void TakeHold(Node& root, const ClipSet& set, const Clip& clip);
    void Apply(float time);
    void LetGo();

private:
    struct Binding {
        const ClipCurve* curve;
        Ref<Node> node;
        Vec4 setup{0};
        Quat setupRotation;
        Sprite setupSprite;
    };

    static void Remember(Binding& binding);
    static void Apply(const Binding& binding, float time);
    static void Restore(const Binding& binding);

    std::vector<Binding> m_Bindings;
};

} // namespace Engine
