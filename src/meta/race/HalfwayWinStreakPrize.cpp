/*
 * Picks a gift as it shows, keeps that choice and pays it once. Show stores the type and marks it
 * as owed; the claim button or PayUnclaimed then clears the mark and pays by the stored type, so
 * helper stocks that change in between do not swap the gift. A helper goes straight into the
 * profile, while claimed gold is passed to an effect on the home.
 */
#include "meta/race/HalfwayWinStreakPrize.h"

#include "core/audio/AudioController.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/race/Race.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"

namespace Vorn {

namespace {

constexpr int FEW_HELPERS = 2;

} // namespace

void HalfwayWinStreakPrize::Show() {
    SetActive(true);
    txtLevelPrize->SetText(std::to_string(Race::HalfwayWins()));
    txtLevelFlag->SetText(Race::OutOf(Race::Wins(), Race::WinsNeeded()));
    txtCarLeft->SetText(Race::RacersLeftText());

    m_IsOwed = true;
    // Hints are looked at first. With 2 hints and 0 helicopters the gift is a hint, with 3 and 2 a
    // helicopter, and with 3 of each gold.
    m_RewardType = PlayerData().helperHintAmount <= FEW_HELPERS         ? REWARD_HELPER_HINT
                   : PlayerData().helperHelicopterAmount <= FEW_HELPERS ? REWARD_HELPER_HELICOPTER
                                                                        : REWARD_GOLD;
    SetActive(rewardHint, m_RewardType == REWARD_HELPER_HINT);
    SetActive(rewardHelicopter, m_RewardType == REWARD_HELPER_HELICOPTER);
    SetActive(rewardGold, m_RewardType == REWARD_GOLD);
    GetAudioController().PlayAudio(EventList::Audio::LUCKY_WHEEL_REWARD);
}

void HalfwayWinStreakPrize::PayUnclaimed() {
    if (!std::exchange(m_IsOwed, false))
        return;
    if (m_RewardType == REWARD_GOLD)
        PlayerData().SetGold(PlayerSecret::Credited(PlayerData().gold, GOLD_AMOUNT));
    else
        GiveHelper();
}

void HalfwayWinStreakPrize::Awake() {
    btnClaimReward->onClick.Add(*this, &HalfwayWinStreakPrize::ClaimRewardBtnFunction);
}

void HalfwayWinStreakPrize::ClaimRewardBtnFunction() {
    // A second tap finds the mark cleared and stops before the event is sent again.
    if (!std::exchange(m_IsOwed, false))
        return;
    Services().PushEvent(TrackingEvent::ClickBtnInFeatureWinStreak("claim"));
    ScreenHomeSaga& home = *UI().GetScreenHomeSaga();
    UI().ShowScreen(home);
    if (m_RewardType == REWARD_GOLD)
        Effect().ShowEffect(EffectType::Gold, GOLD_AMOUNT, rewardGold->Position(),
                            home.txtCurrentGold->GetNode().Position());
    else
        GiveHelper();
}

void HalfwayWinStreakPrize::GiveHelper() const {
    // A reference, so that the credit lands in the profile and not in a copy. Callers rule out
    // gold first, as it would count as a helicopter here.
    int& stock =
        m_RewardType == REWARD_HELPER_HINT ? PlayerData().helperHintAmount : PlayerData().helperHelicopterAmount;
    stock = PlayerSecret::Credited(stock, 1);
}

} // namespace Vorn
