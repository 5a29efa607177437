/*
 * Runs the challenge lose layer, where a time-up sells extra seconds and a crash sells a second
 * go. SetGameOverType has to come before Show, because Show reads the stored loss to decide
 * whether to start the countdown. The bonus time goes in on two routes, the panel's own rewarded
 * ad and the gem offer's callback, and both add it before play resumes.
 */
#include "ui/result/lose/ChallengeLevelLose.h"

#include "engine/canvas/CanvasTweens.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/result/lose/UIShopGemLose.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr float OFFER_SECONDS = 6;
constexpr float RETRY_DELAY = 1.5f;

} // namespace

void ChallengeLevelLose::Show(bool isShow) {
    // The layer goes active first, since the countdown's tweens are tied to it.
    ContinueLayer::Show(isShow);
    // Not when the loss is given: the screen switches every layer off before it shows one, which would end the offer.
    if (isShow && HasTimedOffer())
        TimeUpDisplay();
}

void ChallengeLevelLose::SetGameOverType(LoseType loseType) {
    PrepareFor(loseType);
    const bool isTimeUp = loseType == LoseType::TimeUp;
    // A timed offer starts without a retry button; the countdown brings it in after RETRY_DELAY.
    SetActive(btnRetry, !HasTimedOffer());
    SetActive(darkBG, isTimeUp);
    SetActive(imgTimer, isTimeUp);
    // Comes down to a time-up with the gem shop on, as the timed offer exists only without the
    // shop.
    SetActive(objTimeBonus, isTimeUp && !HasTimedOffer());
    if (loseType == LoseType::DontHitPedestrian && !GetGame().hasGemShop)
        Services().PushEvent(TrackingEvent::ChallengeModeEvent("hit_passers"));
}

void ChallengeLevelLose::Awake() {
    ContinueLayer::Awake();
    OnPayingClick(*btnAddTime, [this] { ContinueAds(); });
    // The gem offer resumes play by itself and never reaches OnRewarded, so it needs this hook to
    // add the seconds.
    shopGemLose->onContinue = [this] { AddTimeIfUp(); };
}

void ChallengeLevelLose::OnDisable() {
    ContinueLayer::OnDisable();
    // Stops a countdown still running, so that its callbacks cannot switch the buttons of a later
    // showing.
    Tweens::Kill(TweenChallengeLoseID());
}

void ChallengeLevelLose::ShowContinueType(const Node* control) {
    ContinueLayer::ShowContinueType(control);
    SetActiveObjectIfMatch(&btnAddTime->GetNode(), control);
}

void ChallengeLevelLose::OnRewarded() {
    if (loseStyle == LoseType::TimeUp) {
        // Raised before it is sent, so the first bonus of a level is reported as 1.
        Services().PushEvent(TrackingEvent::ClickBtnBonusTime(++m_TimeBonusCount));
        Services().PushEvent(TrackingEvent::SRAPosition("bonus_timeup"));
    } else if (loseStyle == LoseType::DontHitPedestrian) {
        Services().PushEvent(TrackingEvent::ChallengeModeEvent("click_btn_revive"));
        PushCrashReward(loseStyle);
    } else if (loseStyle == LoseType::CarCrash) {
        Services().PushEvent(TrackingEvent::ClickBtnInChallengeMode("continue"));
        PushCrashReward(loseStyle);
    }
    // Does nothing after a crash, where the reward is the continue itself.
    AddTimeIfUp();
}

void ChallengeLevelLose::Retry() {
    Services().PushEvent(TrackingEvent::ClickBtnInChallengeMode("retry"));
    const auto retryAs = [this](const char* loss, const char* adPosition) {
        Services().PushEvent(TrackingEvent::ClickBtnRetry("retry", loss));
        RetryByInterstitial(adPosition);
    };
    switch (loseStyle) {
    case LoseType::TimeUp: return retryAs("timeup", "retry_timeup");
    case LoseType::DontHitPedestrian: return retryAs("passers", "retry_lose_passers");
    case LoseType::CarCrash: return retryAs("collision", "retry_crash");
    default: return RetryByInterstitial("");
    }
}

// Replaces the continue button that PrepareFor has shown with the add-time button. The ring and
// digits follow the seconds left: at 3 of 6 the ring is half full and the text is 3. Retry appears
// 1.5 seconds in, and the offer goes at the end while retry stays.
void ChallengeLevelLose::TimeUpDisplay() {
    ShowContinueType(&btnAddTime->GetNode());
    txtAddTime->SetText(fmt::format("+{}s", BONUS_SECONDS));
    const auto showLeft = [this](float seconds) {
        imgCircleTimeLimit->SetFillAmount(seconds / OFFER_SECONDS);
        txtTimeLimit->SetText(std::to_string(RoundToInt(seconds)));
    };
    // Draws the full ring at once, so the first frame does not show what the last countdown left.
    showLeft(OFFER_SECONDS);
    Tweens::NewSequence(*this)
        .SetId(TweenChallengeLoseID())
        .Append(Tweens::Value(*this, OFFER_SECONDS, 0, OFFER_SECONDS, showLeft).SetEase(Ease::Linear))
        .InsertCallback(RETRY_DELAY, [this] { SetActive(btnRetry, true); })
        .OnComplete([this] { SetActive(btnAddTime, false); });
}

void ChallengeLevelLose::AddTimeIfUp() const {
    if (loseStyle == LoseType::TimeUp)
        UI().GetScreenInGame()->AddCountdownTime(BONUS_SECONDS);
}

} // namespace Vorn
