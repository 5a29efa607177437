#pragma once

#include "core/Vorn.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Vorn {

/// Animates the appearance or the disappearance of its node: it slides the node's rectangle or fades its group.
class EffectUI : public Component {
public:
    enum class ActionType { Show, Hide };
    enum class EffectType { Instantly, GroupCanvasFade, SlideRightLeft };
    using Done = std::function<void(bool isShow)>;

    explicit EffectUI(ActionType action = ActionType::Show, EffectType effect = EffectType::Instantly)
        : action(action), effect(effect) {}

    /// Switches the node with the last of its effects for that transition, or at once when it has none. Whatever
    /// effect the node is running stops without completing.
    static void DoShowHide(Node& node, bool isShow, const Done& onDone = {});
    /// Stops the node's effects, and undoes what they have done to its place and its alpha.
    static void StopAll(Node& node);

    void DoShowHide(bool isShow);
    void TestEffect() { DoShowHide(GetNode(), action == ActionType::Show); }

    ActionType action;
    EffectType effect;
    Ease ease = Ease::InQuad;
    float time = 0.3f;
    Done onDone;

private:
    std::string EffectID() const;
    Sequence SetUpEffect();
    Tween GroupCanvasFade(float from, float to);
    /// Enters from the right and leaves to the left.
    Tween SlideRightToLeft(bool isShow);
    void Finish(bool isShow);
    void Stop();
    void SetAlpha(float alpha);
    void SetX(float x);

    bool m_HasRun = false;
};

} // namespace Vorn
