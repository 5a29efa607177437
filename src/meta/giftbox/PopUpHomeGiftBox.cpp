/*
 * Runs the opening of the full jigsaw box, from the choice of prize to the spending of the pieces.
 * Show picks a car or gold, and Reveal starts the box's clip beside a timed sequence that brings
 * out the prize. The end of the clip, not that sequence, leads to the claim buttons. The profile
 * receives the prize in ClaimReward, so nothing is granted before the player claims. Claiming and
 * declining both finish in SpendPieces, which empties the box, requests the save and hides the
 * popup.
 */
#include "meta/giftbox/PopUpHomeGiftBox.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Clock.h"
#include "meta/home/ScreenHomeSaga.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

// In seconds. The first two follow the box's and the card's clips.
constexpr float UNTIL_LID_IS_OFF = 2.3f;
constexpr float UNTIL_CARD_HAS_TURNED = 0.8f;
constexpr float GOLD_RISE = 0.5f;
constexpr float UNTIL_CLAIM = 0.3f;
constexpr float UNTIL_DECLINE = 1.5f;

// Where gold starts its rise, 500 units below its resting place.
constexpr Vec2 INSIDE_BOX{0, -500};

} // namespace

void PopUpHomeGiftBox::Awake() {
    btnClaim->onClick.Add(*this, &PopUpHomeGiftBox::ClaimReward);
    btnClaimAds->onClick.Add(*this, [this] { Services().ShowRewardAds([this] { OnAdWatched(); }); });
    btnNoThanks->onClick.Add(*this, &PopUpHomeGiftBox::Decline);
    giftBoxSkeleton->onComplete.Add(*this, [this](std::string_view) { OnBoxOpened(); });
    cardSkeleton->onComplete.Add(*this, [this](std::string_view) { SetActive(cardSkeleton, false); });
}

void PopUpHomeGiftBox::OnDisable() {
    // Both ids are stopped, or a pending step would go on changing the buttons of a popup that is
    // gone. The setup pose keeps the next opening from starting on the last frame of this one.
    Tweens::Kill(TweenPopUpGiftBoxID());
    Tweens::Kill(TweenClaimReward());
    for (Skeleton* skeleton : {giftBoxSkeleton, cardSkeleton})
        if (skeleton)
            skeleton->SetToSetupPose();
}

void PopUpHomeGiftBox::Show() {
    ScreenUI::Show();
    SetActive(rewardObj, false);
    SetActive(cardSkeleton, false);
    SetActive(btnClaim, false);
    SetActive(claimAdsObj, false);

    // Null means that no car is left to win, and the box gives gold. The pointer is kept because
    // ClaimReward reads it again.
    carItemData = Config().shopConfig->GetRandomGiftBoxCarItemData();
    rewardType = carItemData ? HomeGiftBoxType::CarSkin : HomeGiftBoxType::Gold;
    if (carItemData)
        imgCarSkin->SetSprite(carItemData->imgDisplay);
    Reveal();
}

void PopUpHomeGiftBox::Reveal() {
    SetActive(giftBoxSkeleton, true);
    giftBoxSkeleton->SetAnimation(0, "Giftbox", false);

    // Gold grows from nothing out of the box, from 2.3 to 2.8 seconds. A car stands ready at full
    // size and is switched on at 3.1, once the card has turned.
    const bool isGold = rewardType == HomeGiftBoxType::Gold;
    rewardObj->GetNode().SetLocalScale(isGold ? 0 : 1);
    rewardObj->SetAnchoredPosition(isGold ? INSIDE_BOX : Vec2(0));
    Tweens::Kill(TweenPopUpGiftBoxID());
    const Sequence reveal = Tweens::NewSequence(*this).SetId(TweenPopUpGiftBoxID()).AppendInterval(UNTIL_LID_IS_OFF);
    if (isGold)
        reveal.AppendCallback([this] { ShowReward(); })
            .Append(Tweens::Scale(rewardObj->GetNode(), 1, GOLD_RISE))
            .Join(Tweens::AnchoredMoveY(*rewardObj, 0, GOLD_RISE));
    else
        reveal.AppendCallback([this] { PlayCardSkeletonAnimation(); })
            .AppendInterval(UNTIL_CARD_HAS_TURNED)
            .AppendCallback([this] { ShowReward(); });
}

void PopUpHomeGiftBox::PlayCardSkeletonAnimation() {
    SetActive(cardSkeleton, true);
    cardSkeleton->SetAnimation(0, "Card_anim", false);
}

void PopUpHomeGiftBox::ShowReward() {
    SetActive(rewardObj, true);
    SetActive(imgGold, rewardType == HomeGiftBoxType::Gold);
    SetActive(imgCarSkin, rewardType == HomeGiftBoxType::CarSkin);
}

void PopUpHomeGiftBox::OnBoxOpened() {
    SetActive(giftBoxSkeleton, false);
    // Shares its id with the delay in ShowClaimButtons, so OnDisable stops whichever of the two is
    // pending.
    Tweens::Delay(*this, UNTIL_CLAIM, [this] { ShowClaimButtons(); }).SetId(TweenClaimReward());
}

void PopUpHomeGiftBox::ShowClaimButtons() {
    // Declining does not raise this count, so only a claimed box uses up the free one.
    const bool isFree = PlayerData().totalGiftBoxSagaMapClaimed <= 0;
    SetActive(btnClaim, isFree);
    SetActive(claimAdsObj, !isFree);
    if (isFree)
        return;
    // Comes back after 1.5 seconds, which is 1.8 after the box's clip has ended.
    SetActive(btnNoThanks, false);
    Tweens::Delay(*this, UNTIL_DECLINE, [this] { SetActive(btnNoThanks, true); }).SetId(TweenClaimReward());
}

void PopUpHomeGiftBox::OnAdWatched() {
    // The popup may have been closed while the ad ran. Claiming then would grant a prize for an
    // opening that is already over.
    if (IsHide())
        return;
    Services().PushEvent(TrackingEvent::SRAPosition("claim_gift_saga"));
    ClaimReward();
}

void PopUpHomeGiftBox::ClaimReward() {
    // The order matters: the prize and the count go into the profile before SpendPieces requests
    // the save, and the home box is told last because it reads the piece count, which must be 0 by
    // then.
    PlayerSecret& player = PlayerData();
    if (rewardType == HomeGiftBoxType::Gold) {
        // The counter is told when the coins reach it.
        player.gold = PlayerSecret::Credited(player.gold, GOLD_REWARD);
    } else {
        // The won car is put to use at once, not just unlocked.
        player.currentSkinIndex = carItemData->id;
        ShopConfig::SetItemState(player.unlockedCarSkin, *carItemData, ItemState::Unlocked);
        // An unlock time that is already stored for this car is kept.
        player.unlockedCarSkinTime.try_emplace(carItemData->id, Clock::Now().Ticks());
    }
    player.totalGiftBoxSagaMapClaimed++;
    SpendPieces("claim");
    UI().GetScreenHomeSaga()->screenHomeGiftBox->ClaimGiftBoxReward(rewardType);
}

void PopUpHomeGiftBox::Decline() {
    SpendPieces("nothanks");
    // Reads the count that SpendPieces has just set to 0, so the box on the home shows empty.
    UI().GetScreenHomeSaga()->screenHomeGiftBox->SetGiftBoxPiecesDisplay();
}

void PopUpHomeGiftBox::SpendPieces(const std::string& buttonName) {
    PlayerData().SetJigsawPiecesSagaMap(0);
    RequestSave();
    Services().PushEvent(TrackingEvent::ClickBtnRewardGiftBoxSagaMap(buttonName));
    Hide();
}

} // namespace Vorn
