#include "sdk/local/cards/HouseAdCard.h"

#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Sdk::Local {

using namespace Engine;

void HouseAdCard::Awake() {
    mediation->onShowingChanged.Add(*this, &HouseAdCard::OnShowingChanged);
    for (Button* button : {btnCloseAd.Get(), btnFinishAd.Get()})
        button->onClick.Add(*this, [this] { mediation->CloseAd(); });
}

void HouseAdCard::OnShowingChanged() {
    StopAllRoutines();
    adCard->SetActive(mediation->Showing().has_value());
    if (!mediation->Showing())
        return Time::SetScale(m_TimeScale);

    m_TimeScale = Time::Scale();
    Time::SetScale(0);
    tip.ShowNext();
    mainPanel->SetLocalScale(0.9f);
    // The tap that asked for the ad may come twice; the second must not close it.
    TapGuard& guard = adCard->GetOrAdd<TapGuard>();
    guard.BeginShow();
    Tweens::Scale(*mainPanel, 1, 0.25f).SetEase(Ease::OutBack).SetRealTime(true).OwnedBy(guard).OnKill([&guard] {
        guard.EndShow();
    });
    StartRoutine(CountDown());
}

Routine HouseAdCard::CountDown() {
    const bool isRewarded = mediation->Showing() == AdFormat::Rewarded;
    txtFinishAd->SetText(isRewarded ? "Get reward" : "Drive on");
    countdown->SetActive(true);
    btnFinishAd->GetNode().SetActive(false);
    while (isRewarded && mediation->RewardProgress() < 1) {
        const float secondsLeft = (1 - mediation->RewardProgress()) * mediation->RewardSeconds();
        imgCountdown->SetFillAmount(mediation->RewardProgress());
        txtCountdown->SetText("Reward in " + std::to_string(std::lround(std::ceil(secondsLeft))));
        co_await Wait::RealSeconds(0);
    }
    countdown->SetActive(false);
    btnFinishAd->GetNode().SetActive(true);
}

} // namespace Sdk::Local
