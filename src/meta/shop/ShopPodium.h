#pragma once

#include "core/GameBehaviour.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/Image.h"

namespace Vorn {

/// The stand above the shop's lists. The player's car stands on it, with the trail in use behind it on the trails
/// tab, and drops anew whenever either changes.
class ShopPodium : public GameBehaviour {
public:
    /// An empty trail shows the car alone.
    void Display(const Sprite& car, const Sprite& trail = {}) {
        if (imgItem->GetSprite() == car && imgTrail->GetSprite() == trail &&
            imgTrail->GetNode().IsActiveSelf() == bool(trail))
            return;
        imgItem->SetSprite(car);
        imgTrail->SetSprite(trail);
        SetActive(imgTrail, bool(trail));
        skeleton->SetAnimation(0, "drop", false);
        skeleton->AddAnimation(0, "idle", true, 0);
    }

    Ref<Image> imgItem;
    /// Under the car's picture, so that it drops with the car, and drawn behind it.
    Ref<Image> imgTrail;
    Ref<Skeleton> skeleton;
};

} // namespace Vorn
