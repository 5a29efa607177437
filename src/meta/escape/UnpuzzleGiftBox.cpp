/*
 * Shows the gift of an Escape level and plays its opening. The gift is granted and saved before
 * the first tween starts, because the animation reads m_Gift to choose the picture and to decide
 * whether a card must turn. Closing the overlay early therefore costs the player no more than the
 * show. Gold gets its coin effect on closing, when the overlay is out of the way.
 */
#include "meta/escape/UnpuzzleGiftBox.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/canvas/CanvasTweens.h"
#include "meta/escape/UnpuzzleLevelCollection.h"
#include "ui/effects/EffectGroup.h"

namespace Vorn {

void UnpuzzleGiftBox::Start() {
    btnDarkBackground->onClick.Add(*this, &UnpuzzleGiftBox::HideGiftBoxScreen);
}

void UnpuzzleGiftBox::ShowGiftBoxScreen(int level) {
    // Must come first: it kills the tweens that this overlay owns, and the opening sequence is one
    // of them.
    ShowOverlay();
    GetGiftBoxReward(level);
    GiftBoxOpenAnimation();
}

void UnpuzzleGiftBox::GetGiftBoxReward(int level) {
    // Level 10 opens box 1, level 20 box 2. The level itself serves as the seed.
    m_Gift = GrantGift(level / LevelCollection::LEVELS_PER_GIFT, level);
}

void UnpuzzleGiftBox::ResetGiftBoxAnimation() {
    SetActive(imgGiftBoxClose, true);
    imgGiftBoxClose->GetNode().SetLocalScale(0);
    SetActive(imgGiftBoxOpen, false);
    imgGiftBoxLid->SetAnchoredPosition(m_GiftBoxLidClosePosition);
    imgGiftBoxLid->GetNode().SetLocalEulerAngles(m_GiftBoxLidCloseRotation);
    ResetReward(Config().shopConfig->trailCardBack);
    // The overlay can be closed while the card is still turning.
    imgGiftBoxType[Gift::Trail]->GetNode().SetLocalEulerAngles(Vec3(0));
}

void UnpuzzleGiftBox::GiftBoxOpenAnimation() {
    Tweens::Kill(TweenOpenGiftBoxID());
    ResetGiftBoxAnimation();
    // The box pulses and rests for 0.7 seconds, the lid takes 0.3, and the gift rises from 1.0 to
    // 1.5.
    const Sequence opening =
        Tweens::NewSequence(*this)
            .SetId(TweenOpenGiftBoxID())
            .Append(Tweens::Scale(imgGiftBoxClose->GetNode(), 1.5f, 0.25f).SetEase(Ease::OutSine))
            .Append(Tweens::Scale(imgGiftBoxClose->GetNode(), 1, 0.25f).SetEase(Ease::OutSine))
            .AppendInterval(0.2f)
            .AppendCallback([this] {
                SetActive(imgGiftBoxClose, false);
                SetActive(imgGiftBoxOpen, true);
                SetActive(lightParticle, true);
            })
            .Append(Tweens::AnchoredMove(*imgGiftBoxLid, m_GiftBoxLidOpenPosition, 0.3f).SetEase(Ease::OutSine))
            .Join(Tweens::LocalRotate(imgGiftBoxLid->GetNode(), Vec3(0), 0.3f).SetEase(Ease::OutSine))
            .Append(RaiseReward(REWARD_HEIGHT));
    // Joined to the rise, so the card turns from 1.0 to 2.0 seconds, while the backdrop already
    // takes a tap at 1.5.
    if (m_Gift.type == Gift::Trail)
        opening.Join(TurnCard());
}

// The sprite is swapped at 90 degrees, where the card stands edge-on and the change can't be seen.
Sequence UnpuzzleGiftBox::TurnCard() {
    Node& card = GiftPicture().GetNode();
    return Tweens::NewSequence(*this)
        .Append(Tweens::LocalRotate(card, Vec3(0, 90, 0), 0.5f))
        .AppendCallback([this] { GiftPicture().SetSprite(TrailSprite()); })
        .Append(Tweens::LocalRotate(card, Vec3(0), 0.5f));
}

void UnpuzzleGiftBox::HideGiftBoxScreen() {
    HideOverlay();
    if (m_Gift.type == Gift::Gold)
        ShowEffectGetCoin();
}

void UnpuzzleGiftBox::ShowEffectGetCoin() {
    Effect().ShowEffectOnly(EffectType::Gold, txtGold->GetNode().Position(), txtCurrentGold->GetNode().Position());
}

} // namespace Vorn
