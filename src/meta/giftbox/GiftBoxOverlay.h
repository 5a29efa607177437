#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Button.h"
#include "engine/tween/Tween.h"
#include "meta/giftbox/Gift.h"

#include <vector>

namespace Vorn {

/// A layer over a screen in which a Gift rises out of its box. The box, and how it opens, are the derived class's.
class GiftBoxOverlay : public GameBehaviour {
public:
    /// By Gift::Type.
    std::vector<Ref<Image>> imgGiftBoxType;
    Ref<RectTransform> rewardRectTransform;
    Ref<Button> btnDarkBackground;
    Ref<Node> lightParticle;

    std::string TweenOpenGiftBoxID() const { return "TweenOpenGiftBox" + GetNode().Name(); }

protected:
    /// Shows the overlay, which takes no tap for a moment; then calls `onReady`, which may be empty.
    void ShowOverlay(Action onReady = {});
    void HideOverlay();
    /// Puts the reward back into the box, with the trail face down.
    void ResetReward(Sprite trailCardBack);
    /// A tween that shows the light and the gift, and lifts that to the height as it grows.
    Sequence RaiseReward(float height);

    Image& GiftPicture() const { return *imgGiftBoxType.at(m_Gift.type); }
    /// The shop's picture of the trail that was won.
    Sprite TrailSprite() const;

    Gift m_Gift;
};

} // namespace Vorn
