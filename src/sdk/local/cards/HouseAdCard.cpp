/*
 * Runs one card for two uses: ads, which follow the mediation service's signal, and tips, which
 * the game asks for directly. Both appear through `Open` and end in `Hide`. Closing an ad only
 * tells the service, whose signal then leads back to `Hide`; a tip has no service behind it and
 * hides at once.
 */
#include "sdk/local/cards/HouseAdCard.h"

#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Sdk::Local {

using namespace Engine;

namespace {

constexpr char FINISH_TEXT[] = "Drive on";

} // namespace

void HouseAdCard::Awake() {
    mediation->onShowingChanged.Add(*this, &HouseAdCard::OnShowingChanged);
    for (Button* button : {btnCloseAd.Get(), btnFinishAd.Get()})
        button->onClick.Add(*this, [this] { Close(); });
}

void HouseAdCard::ShowTip(std::string_view topic, Action onClosed) {
    if (adCard->IsActiveSelf() || !tip.ShowTopic(topic))
        return Invoke(onClosed);
    m_OnTipClosed = std::move(onClosed);
    Open();
    countdown->SetActive(false);
    txtFinishAd->SetText(FINISH_TEXT);
    btnFinishAd->GetNode().SetActive(true);
}

void HouseAdCard::OnShowingChanged() {
    // An ad closed early leaves its countdown waiting, and it must not go on to change the card
    // afterwards.
    StopAllRoutines();
    if (!mediation->Showing())
        return Hide();
    tip.ShowNext();
    if (!tip.shownTopic.empty())
        Invoke(onTopicShown);
    Open();
    StartRoutine(CountDown());
}

void HouseAdCard::Open() {
    // The scale is saved only when the card was closed. An ad opening over a tip would find 0
    // here, and saving that would leave the game frozen after `Hide`.
    if (!adCard->IsActiveSelf()) {
        m_TimeScale = Time::Scale();
        Time::SetScale(0);
    }
    adCard->SetActive(true);
    mainPanel->SetLocalScale(0.9f);
    // The tap that asked for the card may come twice; the second must not close it.
    TapGuard& guard = adCard->GetOrAdd<TapGuard>();
    guard.BeginShow();
    Tweens::Scale(*mainPanel, 1, 0.25f).SetEase(Ease::OutBack).SetRealTime(true).OwnedBy(guard).OnKill([&guard] {
        guard.EndShow();
    });
}

void HouseAdCard::Close() {
    if (mediation->Showing())
        return mediation->CloseAd();
    Hide();
}

// An ad that opens over a tip takes the card, and closing it ends the tip too.
void HouseAdCard::Hide() {
    adCard->SetActive(false);
    // Time is restored and the member emptied before the callback runs. A callback that shows
    // another tip thus finds the card free, saves the right scale and keeps its own callback.
    Time::SetScale(m_TimeScale);
    Invoke(std::exchange(m_OnTipClosed, nullptr));
}

Routine HouseAdCard::CountDown() {
    const bool isRewarded = mediation->Showing() == AdFormat::Rewarded;
    txtFinishAd->SetText(isRewarded ? "Get reward" : FINISH_TEXT);
    countdown->SetActive(true);
    btnFinishAd->GetNode().SetActive(false);
    // An interstitial skips the loop, so its finish button appears at once.
    while (isRewarded && mediation->RewardProgress() < 1) {
        const float secondsLeft = (1 - mediation->RewardProgress()) * mediation->RewardSeconds();
        imgCountdown->SetFillAmount(mediation->RewardProgress());
        // Rounded up, so that the text does not reach 0 while there is still time to wait: 1.5
        // seconds left reads as 2.
        txtCountdown->SetText("Reward in " + std::to_string(std::lround(std::ceil(secondsLeft))));
        // Game time is stopped here, so the loop has to wait in real time.
        co_await Wait::RealSeconds(0);
    }
    countdown->SetActive(false);
    btnFinishAd->GetNode().SetActive(true);
}

} // namespace Sdk::Local
