#pragma once

#include "meta/giftbox/GiftBoxOverlay.h"

namespace Vorn {

/// Opens the gift of every tenth Escape level over the map.
class UnpuzzleGiftBox : public GiftBoxOverlay {
public:
    /// A gift of gold flies from the second to the first as the overlay closes.
    Ref<RectTransform> txtCurrentGold;
    Ref<RectTransform> txtGold;
    Ref<RectTransform> imgGiftBoxClose;
    Ref<RectTransform> imgGiftBoxOpen;
    Ref<RectTransform> imgGiftBoxLid;

    Vec2 m_GiftBoxLidClosePosition{6, 79};
    Vec3 m_GiftBoxLidCloseRotation{0, 0, 47};
    Vec2 m_GiftBoxLidOpenPosition{265, 160};

    static constexpr float REWARD_HEIGHT = 725;

    /// Grants the gift at once.
    void ShowGiftBoxScreen(int level);

private:
    void Start() override;
    void HideGiftBoxScreen();
    void GetGiftBoxReward(int level);
    void ResetGiftBoxAnimation();
    void GiftBoxOpenAnimation();
    Sequence TurnCard();
    void ShowEffectGetCoin();
};

} // namespace Vorn
