/*
 * Holds what gift overlays share: showing and hiding the layer, putting the reward back, and the
 * tween that raises it. A derived class calls ShowOverlay, sets m_Gift, calls ResetReward and then
 * plays RaiseReward within its own opening.
 */
#include "meta/giftbox/GiftBoxOverlay.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/canvas/CanvasTweens.h"

namespace Vorn {

namespace {

constexpr float SECONDS_BEFORE_A_TAP = 1.5f;
constexpr float RISE_SECONDS = 0.5f;

} // namespace

void GiftBoxOverlay::ShowOverlay(Action onReady) {
    SetActive(true);
    btnDarkBackground->SetInteractable(false);
    // HideOverlay leaves the delay below alone. One left from an earlier showing would free the
    // backdrop too soon.
    Tweens::KillOwnedBy(*this);
    Tweens::Delay(*this, SECONDS_BEFORE_A_TAP, [this, onReady] {
        btnDarkBackground->SetInteractable(true);
        Invoke(onReady);
    });
}

void GiftBoxOverlay::HideOverlay() {
    Tweens::Kill(TweenOpenGiftBoxID());
    SetActive(false);
}

void GiftBoxOverlay::ResetReward(Sprite trailCardBack) {
    rewardRectTransform->SetAnchoredPosition({0, 0});
    rewardRectTransform->GetNode().SetLocalScale(Vec3(0));
    SetActive(rewardRectTransform, false);
    SetActive(lightParticle, false);
    for (const auto& picture : imgGiftBoxType)
        SetActive(picture, false);
    // An earlier opening may have left the won trail's face on the card.
    imgGiftBoxType[Gift::Trail]->SetSprite(trailCardBack);
}

Sequence GiftBoxOverlay::RaiseReward(float height) {
    return Tweens::NewSequence(*this)
        .AppendCallback([this] {
            SetActive(lightParticle, true);
            SetActive(&GiftPicture(), true);
            SetActive(rewardRectTransform, true);
        })
        .Append(Tweens::Scale(rewardRectTransform->GetNode(), 1, RISE_SECONDS).SetEase(Ease::OutSine))
        .Join(Tweens::AnchoredMove(*rewardRectTransform, {0, height}, RISE_SECONDS).SetEase(Ease::OutSine));
}

Sprite GiftBoxOverlay::TrailSprite() const {
    // Meaningful for a trail gift only; the other types leave trailIndex at 0.
    return Config().shopConfig->trailItemData.at(m_Gift.trailIndex).imgDisplay;
}

} // namespace Vorn
