/*
 * Holds a finish prize from its award until it is paid. Award copies the prize and the race length
 * out of the profile, and Show draws them from those copies. The next button, the video button and
 * PayUnclaimed can each settle it. All three go through m_IsOwed, which the first one clears, so a
 * second tap or a video that ends late pays nothing more.
 */
#include "meta/race/FinishWinStreakPrize.h"

#include "core/audio/AudioController.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/race/Race.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectGroup.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr int AD_FACTOR = 2;

} // namespace

void FinishWinStreakPrize::Award() {
    m_GoldReward = Race::Prize();
    m_WinsNeeded = Race::WinsNeeded();
    m_IsOwed = true;
}

void FinishWinStreakPrize::Show() {
    SetActive(true);
    SetActive(groupBtn, true);
    txtLevelFlag->SetText(Race::OutOf(m_WinsNeeded, m_WinsNeeded));
    txtCarLeft->SetText(Race::RacersLeftText());
    WriteReward(m_GoldReward);
    txtGoldRewardAds->SetText(std::to_string(AD_FACTOR * m_GoldReward));
    Pool::Get<ConfettiGroup>().ShowConfetti();
    GetAudioController().PlayAudio(EventList::Audio::LUCKY_WHEEL_REWARD);
}

void FinishWinStreakPrize::PayUnclaimed() {
    // Reads the mark and clears it in one step, so calling this with nothing owed is harmless.
    if (!std::exchange(m_IsOwed, false))
        return;
    PlayerData().SetGold(PlayerSecret::Credited(PlayerData().gold, m_GoldReward));
}

void FinishWinStreakPrize::Awake() {
    btnClaimRewardAds->onClick.Add(*this, &FinishWinStreakPrize::ClaimRewardAdsBtnFunction);
    btnNext->onClick.Add(*this, &FinishWinStreakPrize::NextBtnFunction);
}

void FinishWinStreakPrize::NextBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnInFeatureWinStreak("win_next"));
    ClaimReward(m_GoldReward);
}

void FinishWinStreakPrize::ClaimRewardAdsBtnFunction() {
    Services().ShowRewardAds(
        [this] {
            Services().PushEvent(TrackingEvent::ClickBtnInFeatureWinStreak("win_claimx2"));
            Services().PushEvent(TrackingEvent::SRAPosition("claimx2_winstreak"));
            // With 50 finishers the share is 120, and the text now reads x240 before the gold is
            // sent off.
            WriteReward(AD_FACTOR * m_GoldReward);
            ClaimReward(AD_FACTOR * m_GoldReward);
        },
        nullptr, true);
}

void FinishWinStreakPrize::ClaimReward(int amount) {
    if (!std::exchange(m_IsOwed, false))
        return;
    SetActive(groupBtn, false);
    ScreenHomeSaga& home = *UI().GetScreenHomeSaga();
    // The home comes up before the effect, which ends at the home's gold text. The amount goes to
    // the effect, and nothing here writes it to the profile, unlike PayUnclaimed.
    UI().ShowScreen(home);
    Effect().ShowEffect(EffectType::Gold, amount, rewardGold->Position(), home.txtCurrentGold->GetNode().Position());
}

void FinishWinStreakPrize::WriteReward(int amount) {
    txtGoldReward->SetText(fmt::format("x{}", amount));
}

} // namespace Vorn
