#pragma once

#include "core/GameBehaviour.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/Image.h"

namespace Vorn {

/// The stand above the shop's lists, onto which the item in use drops whenever it changes.
class ShopPodium : public GameBehaviour {
public:
    void Display(const Sprite& picture) {
        if (imgItem->GetSprite() == picture)
            return;
        imgItem->SetSprite(picture);
        skeleton->SetAnimation(0, "drop", false);
        skeleton->AddAnimation(0, "idle", true, 0);
    }

    Ref<Image> imgItem;
    Ref<Skeleton> skeleton;
};

} // namespace Vorn
