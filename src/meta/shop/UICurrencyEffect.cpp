/*
 * Checks the currency, picks the end point that belongs to it, and hands the amount and both
 * positions to the shared effect, whose callback raises onFinishEffect.
 */
#include "meta/shop/UICurrencyEffect.h"

#include "ui/effects/EffectGroup.h"

namespace Vorn {

void UICurrencyEffect::PlayEffect(EffectType type, int amount) {
    if (type != EffectType::Gold && type != EffectType::Gem)
        throw std::invalid_argument("Only gold and gems can fly to a counter");
    const Ref<Node>& target = type == EffectType::Gem ? gemEndPos : goldEndPos;
    // The callback tests its Ref first, so an effect that outlives this object ends without a
    // signal.
    Effect().ShowEffect(type, amount, startPos->Position(), target->Position(), [self = Ref<UICurrencyEffect>(*this)] {
        if (self)
            self->onFinishEffect();
    });
}

void UICurrencyEffect::SetCurrencyEndPos(Node* goldTarget, Node* gemTarget) {
    goldEndPos = goldTarget;
    gemEndPos = gemTarget;
}

} // namespace Vorn
