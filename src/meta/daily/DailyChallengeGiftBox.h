#pragma once

#include "engine/canvas/Text.h"
#include "meta/giftbox/GiftBoxOverlay.h"
#include "ui/widgets/UISkeletonAnimation.h"

namespace Vorn {

/// The gift of a finished day: one tap opens the box and pays, and another, once the gift is out, closes the overlay.
class DailyChallengeGiftBox : public GiftBoxOverlay {
public:
    /// How far above the box the gift comes to rest.
    static constexpr float REWARD_HEIGHT = 450;

    Ref<UISkeletonAnimation> giftBoxSkeleton, cardSkeleton;
    Ref<Text> txtDesc;

    void ShowGiftBoxScreen();
    void DarkBGBtnFunction();
    void OpenGiftBox();
    void GetGiftBoxReward(int totalGiftBoxClaimed) { m_Gift = GrantGift(totalGiftBoxClaimed, totalGiftBoxClaimed); }
    void GiftBoxAnimation();
    void ResetGiftBoxAnimation();

protected:
    void Start() override;

private:
    Sequence TurnTrailCard();
    void AskForTap(std::string_view prompt);

    /// Whether the next tap opens the box.
    bool m_IsOpenGiftBox = false;
};

} // namespace Vorn
