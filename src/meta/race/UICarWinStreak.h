#pragma once

#include "core/GameBehaviour.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"

namespace Vorn {

/// One car on the race track.
class UICarWinStreak : public GameBehaviour {
public:
    void Explode() { particleExplode->SetAnimation(0, "explode", false); }

    /// Previews the explosion, with the car fading out of it.
    void Test() {
        Explode();
        imgCar->SetAlpha(1);
        Tweens::NewSequence(*this).AppendInterval(0.5f).Append(Tweens::Fade(*imgCar, 0, 1));
    }

    Ref<Image> imgCar;
    Ref<Skeleton> particleExplode;
    /// Puffs for as long as it is switched on.
    Ref<Node> particleSmoke;
};

} // namespace Vorn
