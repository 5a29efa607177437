#pragma once

#include "engine/animation/Skeleton.h"
#include "meta/giftbox/ScreenHomeGiftBox.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

class ItemData;

/// Opens the full jigsaw box on a car that can only be won this way, or on gold when all of those are owned. The first
/// box is free; a later one costs a rewarded ad or is declined. Either way the pieces are spent.
class PopUpHomeGiftBox : public ScreenUI {
public:
    static constexpr int GOLD_REWARD = 50;

    /// What this opening gives; no car when it is gold.
    const ItemData* carItemData = nullptr;
    HomeGiftBoxType rewardType = HomeGiftBoxType::CarSkin;

    Ref<Skeleton> giftBoxSkeleton, cardSkeleton;
    Ref<RectTransform> rewardObj;
    Ref<Image> imgCarSkin, imgGold;
    Ref<Button> btnClaim;
    Ref<Node> claimAdsObj;
    Ref<Button> btnClaimAds, btnNoThanks;

    void Show() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::string TweenPopUpGiftBoxID() const { return "TweenPopUpGiftBoxID" + GetNode().Name(); }
    std::string TweenClaimReward() const { return "TweenClaimReward" + GetNode().Name(); }
    void Reveal();
    void PlayCardSkeletonAnimation();
    void ShowReward();
    void OnBoxOpened();
    void ShowClaimButtons();
    void OnAdWatched();
    void ClaimReward();
    void Decline();
    void SpendPieces(const std::string& buttonName);
};

} // namespace Vorn
