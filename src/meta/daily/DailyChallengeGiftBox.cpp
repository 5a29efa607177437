/*
 * Pays out the gift and reveals it in steps driven by taps and clips. One button takes both taps,
 * and m_IsOpenGiftBox tells them apart. The opening tap grants the gift at once and queues the
 * clip of the box; the start of that clip sets off the timed reveal, whose end asks for the
 * closing tap. The button is off in between, so a tap cannot close the overlay early.
 */
#include "meta/daily/DailyChallengeGiftBox.h"

#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "engine/animation/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "ui/UIGroup.h"
#include "ui/effects/ConfettiGroup.h"

namespace Vorn {

namespace {

constexpr char OPENING[] = "animation3";
/// These two follow the clips of the box and of the card.
constexpr float SECONDS_TO_LID_OFF = 1.1f;
constexpr float SECONDS_TO_CARD_TURNED = 0.8f;

} // namespace

void DailyChallengeGiftBox::Start() {
    btnDarkBackground->onClick.Add(*this, &DailyChallengeGiftBox::DarkBGBtnFunction);
    // The reveal waits for the clip to really start, as a queued clip may first have to let the
    // current one end.
    giftBoxSkeleton->skeleton->onStart.Add(*this, [this](std::string_view name) {
        if (name == OPENING)
            GiftBoxAnimation();
    });
}

void DailyChallengeGiftBox::ShowGiftBoxScreen() {
    m_IsOpenGiftBox = true;
    ShowOverlay([this] { AskForTap("Tap to Open"); });
    ResetGiftBoxAnimation();
}

void DailyChallengeGiftBox::ResetGiftBoxAnimation() {
    ResetReward(Config().dailyChallengeConfig->trailCardBack);
    SetActive(txtDesc, false);
    SetActive(cardSkeleton, false);
}

void DailyChallengeGiftBox::AskForTap(std::string_view prompt) {
    btnDarkBackground->SetInteractable(true);
    txtDesc->SetText(prompt);
    SetActive(txtDesc, true);
}

void DailyChallengeGiftBox::DarkBGBtnFunction() {
    if (m_IsOpenGiftBox)
        return OpenGiftBox();
    HideOverlay();
    // The claim has changed the profile, so the screen behind is drawn again to show the box as
    // opened.
    UI().GetScreenDailyChallenge()->OnShowScreen();
    UI().GetScreenDailyChallenge()->PlayHandAnimation();
}

void DailyChallengeGiftBox::OpenGiftBox() {
    // Noted before anything is animated, so that a reveal cut short does not offer the same gift
    // again.
    PlayerData().giftBoxDailyChallengeClaimed = true;
    // Counted up first: after 4 claimed boxes, this one asks for gift 5.
    GetGiftBoxReward(++PlayerData().totalGiftBoxDailyChallengeClaimed);
    m_IsOpenGiftBox = false;
    btnDarkBackground->SetInteractable(false);
    SetActive(txtDesc, false);
    giftBoxSkeleton->skeleton->AddAnimation(0, OPENING, false);
}

// The kind of reveal is chosen while the sequence is built, so m_Gift must be set by then.
// OpenGiftBox sets it before it queues the clip.
void DailyChallengeGiftBox::GiftBoxAnimation() {
    Tweens::NewSequence(*this)
        .SetId(TweenOpenGiftBoxID())
        .AppendInterval(SECONDS_TO_LID_OFF)
        .AppendCallback([] { Pool::Get<ConfettiGroup>().ShowConfetti(); })
        .Append(m_Gift.type == Gift::Trail ? TurnTrailCard() : RaiseReward(REWARD_HEIGHT))
        .AppendInterval(1)
        .OnComplete([this] { AskForTap("Tap on screen to close"); });
}

Sequence DailyChallengeGiftBox::TurnTrailCard() {
    return Tweens::NewSequence(*this)
        .AppendCallback([this] {
            // The picture gets its sprite now but is shown only 0.8 seconds later, when the card
            // has turned.
            GiftPicture().SetSprite(TrailSprite());
            SetActive(lightParticle, true);
            SetActive(cardSkeleton, true);
        })
        .AppendInterval(SECONDS_TO_CARD_TURNED)
        .AppendCallback([this] {
            SetActive(&GiftPicture(), true);
            SetActive(rewardRectTransform, true);
            rewardRectTransform->GetNode().SetLocalScale(Vec3(1));
            // A trail is not raised by a tween, so it is put straight at the height where other
            // gifts come to rest.
            rewardRectTransform->SetAnchoredPosition({0, REWARD_HEIGHT});
        });
}

} // namespace Vorn
