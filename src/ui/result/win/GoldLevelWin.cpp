/*
 * Pays a won level's gold, plain or doubled. Show sets up the offer and hands over to OnShow; both
 * buttons bound here lead to ShowEffectGetCoin, which marks the reward as paid, and then to the
 * subclass's way on. That mark, m_IsPaid, keeps a quit in the middle of the coin flight from
 * paying again.
 */
#include "ui/result/win/GoldLevelWin.h"

#include "core/config/WinStreakConfig.h"
#include "core/flow/DataController.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "meta/race/ScreenWinStreak.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"

#include <fmt/format.h>

#include <utility>

namespace Vorn {

namespace {

constexpr int AD_FACTOR = 2;
/// Leaves the counter a moment to be seen rising.
constexpr float LINGER = 0.3f;

} // namespace

void GoldLevelWin::Show(bool isShow) {
    SetActive(isShow);
    if (!isShow)
        return;
    m_IsPaid = false;
    WriteReward(Reward());
    txtGoldRewardBtn->SetText(fmt::format("+{}", AD_FACTOR * Reward()));
    ShowGoldButtons(true);
    if (GetGame().isHaveWinStreak)
        SetActive(groupWinStreak, PlayerData().isInWinStreak);
    // Comes last so that a subclass can change what was just set up, as the rescue layer does when
    // it hides the buttons again.
    OnShow();
}

void GoldLevelWin::Awake() {
    OnPayingClick(*btnGoldReward, [this] { GoldRewardBtnFunction(); });
    OnClick(*btnNoThanks, [this] { ShowEffectGetCoin(Reward(), [this] { NextBtnFunction(); }); });
}

int GoldLevelWin::Reward() const {
    return GetGamePlayData().goldRewardCurrentLevel;
}

void GoldLevelWin::WriteReward(int amount) {
    txtGoldReward->SetText(std::to_string(amount));
}

void GoldLevelWin::ShowGoldButtons(bool isShow) {
    SetActive(btnGoldReward, isShow);
    SetActive(btnNoThanks, isShow);
}

void GoldLevelWin::OnApplicationQuit() {
    // The exchange sets the mark even when the level offers no gold, so a second call does
    // nothing. A quit pays the plain reward, not the doubled one.
    if (std::exchange(m_IsPaid, true) || !OffersGold())
        return;
    PlayerData().gold = PlayerSecret::Credited(PlayerData().gold, Reward());
    // The save that goes with quitting may have been made already, and no frame follows to honour a request.
    Controllers::Get<DataController>()->SaveData();
}

void GoldLevelWin::ShowEffectGetCoin(int amount, Action then) {
    // Set before the effect starts, because the credit now belongs to this path and
    // OnApplicationQuit must not add the gold a second time.
    m_IsPaid = true;
    BeginLeaving();
    ShowGoldButtons(false);
    Effect().ShowEffect(EffectType::Gold, amount, imgGoldReward->Position(), txtCurrentGold->GetNode().Position(),
                        [this, then = WhileShown(std::move(then))] { Tweens::Delay(*this, LINGER, then); });
}

bool GoldLevelWin::IsRaceScreenDue() {
    return GetGame().isHaveWinStreak && WinStreakConfig::IsShowScreenWinStreak();
}

void GoldLevelWin::ShowRaceScreen() {
    UI().GetScreenWinStreak()->isShowAnim = true;
    UI().ShowScreen(UI().GetScreenWinStreak());
}

void GoldLevelWin::PushWinBonus() {
    Services().PushEvent(TrackingEvent::RewardAdsGold("win"));
    Services().PushEvent(TrackingEvent::SRAPosition("bonus_gold"));
}

void GoldLevelWin::GoldRewardBtnFunction() {
    LeaveByRewardAd([this] {
        // A reward of 20 is written and paid as 40, the sum the button promised. GoOn follows
        // instead of NextBtnFunction, so no interstitial comes right after the rewarded ad.
        const int doubled = AD_FACTOR * Reward();
        WriteReward(doubled);
        ShowEffectGetCoin(doubled, [this] { GoOn(); });
        PushBonusEvents();
    });
}

} // namespace Vorn
