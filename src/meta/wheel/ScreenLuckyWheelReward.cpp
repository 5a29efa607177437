/*
 * Holds a prize between the end of a spin and its payment. Show stores and displays the type and
 * amount; either button then leads, through a callback from the ad service, to OnClaimReward,
 * which readies the wheel, closes the panel and has ClaimReward pay. Helpers are added to the
 * player data here, while gold is handed to the shared effect with its amount.
 */
#include "meta/wheel/ScreenLuckyWheelReward.h"

#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "meta/wheel/ScreenLuckyWheel.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"

namespace Vorn {

void ScreenLuckyWheelReward::Awake() {
    btnClaimReward->onClick.Add(*this, &ScreenLuckyWheelReward::ClaimRewardBtnFunction);
    btnClaimRewardAds->onClick.Add(*this, &ScreenLuckyWheelReward::ClaimRewardAdsBtnFunction);
}

void ScreenLuckyWheelReward::OnDisable() {
    Tweens::Kill(TweenClaimRewardAds());
}

void ScreenLuckyWheelReward::Show(LuckyWheelRewardType type, int amount) {
    SetActive(true);
    // The plain claim appears 1.5 seconds after the doubled one. Its delay and the pulse below
    // share an id, so OnDisable stops both.
    SetActive(btnClaimReward, false);
    Tweens::Delay(*this, 1.5f, [this] { SetActive(btnClaimReward, true); }).SetId(TweenClaimRewardAds());

    Node& offer = btnClaimRewardAds->GetNode();
    // A pulse that was killed midway can leave the button larger than 1.
    offer.SetLocalScale(1);
    Tweens::NewSequence(*this)
        .SetId(TweenClaimRewardAds())
        .Append(Tweens::Scale(offer, 1.25f, 0.2f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(offer, 1, 0.2f).SetEase(Ease::InSine))
        .AppendInterval(2)
        .SetLoops(Tween::FOREVER);

    m_RewardType = type;
    m_RewardAmount = amount;
    ShowIcon(type);
    ShowAmount(type, amount);
}

void ScreenLuckyWheelReward::ClaimRewardBtnFunction() {
    Services().ShowFullAdsBefore("claim_luckyw", [this] {
        Services().PushEvent(TrackingEvent::ClickBtn("claim_luckyw"));
        OnClaimReward(false);
    });
}

void ScreenLuckyWheelReward::ClaimRewardAdsBtnFunction() {
    const auto claim = [this] {
        Services().PushEvent(TrackingEvent::ClickBtn("claimx2_luckyw"));
        Services().PushEvent(TrackingEvent::SRAPosition("claimx2_luckyw"));
        OnClaimReward(true);
    };
    Services().ShowRewardAds(claim, {}, true);
}

void ScreenLuckyWheelReward::OnClaimReward(bool isDouble) {
    // Claims arrive from callbacks, so a second can follow the first. The first switches the panel
    // off, and a later one then finds it inactive and pays nothing.
    if (!GetNode().IsActiveSelf())
        return;
    UI().GetScreenLuckyWheel()->OnShowScreen();
    SetActive(false);
    ClaimReward(m_RewardType, m_RewardAmount, isDouble);
}

void ScreenLuckyWheelReward::ClaimReward(LuckyWheelRewardType type, int amount, bool isDouble) {
    // Doubling comes before the type is looked at, so it holds for every prize: 2 hints become 4.
    if (isDouble)
        amount *= 2;
    switch (type) {
    case LuckyWheelRewardType::Hint:
        PlayerData().helperHintAmount = PlayerSecret::Credited(PlayerData().helperHintAmount, amount);
        break;
    case LuckyWheelRewardType::Helicopter:
        PlayerData().helperHelicopterAmount = PlayerSecret::Credited(PlayerData().helperHelicopterAmount, amount);
        break;
    case LuckyWheelRewardType::Gold:
        Effect().ShowEffect(EffectType::Gold, amount, txtGold->GetNode().Position(),
                            txtCurrentGold->GetNode().Position());
        break;
    }
    // Requested after the switch, when helpers have already been credited.
    RequestSave();
}

} // namespace Vorn
