#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Vorn {

/// The texts that announce bonus time: one by the timer and one over the car. Each copy switches itself off when it
/// has faded; when all are in use, the oldest starts again.
class UIChallengePool : public GameBehaviour {
public:
    static constexpr int PRE_COUNT = 5;

    Template<RectTransform> fadeEffectTop, fadeEffectMid;
    Ref<Node> fadeEffectTopParent;
    /// It must span the canvas.
    Ref<Node> fadeEffectMidParent;

    void ActiveParticleBonusTime(const Node& carPos);

private:
    /// From the copy that was used longest ago to the latest.
    using Copies = std::vector<Ref<RectTransform>>;

    void Awake() override;
    void OnDisable() override;
    static RectTransform& TakeOldest(Copies& copies);

    Copies fadeEffectsTopPool, fadeEffectsMidPool;
};

} // namespace Vorn
