#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Signal.h"

namespace Vorn {

/// Credits gold or gems, and flies their icons from one point to the counter of that currency.
class UICurrencyEffect : public GameBehaviour {
public:
    /// Throws, and credits nothing, for any other type.
    void PlayEffect(EffectType type, int amount);
    void SetCurrencyEndPos(Node* goldTarget, Node* gemTarget);

    Ref<Node> startPos;
    Ref<Node> goldEndPos;
    Ref<Node> gemEndPos;
    Signal<> onFinishEffect;
};

} // namespace Vorn
