/*
 * Redraws the saga home from the profile and the feature flags. Show builds the map, resets the
 * start button to the plain one, then runs a helper for each feature that is switched on; a helper
 * sets its entry, its badge and, for some, the start button. ShowGroupBtn keeps the start groups
 * exclusive. The daily challenge helper also rolls the profile over to a new day before it draws.
 */
#include "meta/home/ScreenHomeSaga.h"

#include "core/config/ChallengeConfig.h"
#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/config/HomeConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/platform/Clock.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "meta/giftbox/ScreenHomeGiftBox.h"
#include "meta/home/UnlockLevel.h"
#include "meta/ladder/AdLadder.h"
#include "meta/race/ScreenHomeWinStreak.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "meta/ticket/ScreenHomeTicket.h"
#include "ui/UIGroup.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

namespace {

constexpr int LEVELS_SHOWN_AHEAD = 50;
constexpr float DAILY_CHALLENGE_DELAY = 0.7f;
/// Moves the gem tab into the ticket tab's place, and so frees its own for the lives.
constexpr Vec2 GEM_TAB_BESIDE_LIVES{-285, -6.5f};

} // namespace

void ScreenHomeSaga::Show() {
    ScreenUI::Show();
    // Reading the request also clears it, so only this one Show builds the map a frame late.
    if (std::exchange(isDelayFrameInitSagaMap, false))
        StartRoutine(InitSagaMapNextFrame());
    else
        InitSagaMap();

    // Several of these choose a start button, and the last to do so wins.
    const Game& game = GetGame();
    const int level = PlayerData().level;
    ShowGroupBtn(&btnPlay->GetNode());
    btnLuckyWheel->SetButtonState(level >= UnlockLevel::LUCKY_WHEEL);
    SetActive(imgNotiLuckyWheel, level >= UnlockLevel::LUCKY_WHEEL);
    if (game.isHaveChallengeMode)
        ShowUIChallenge();
    screenHomeTicket->OnShow();
    if (game.isHaveUnpuzzleModeV2)
        ShowGroupBtn(groupBtnEscape);
    // A rescue level overrides the challenge and Escape groups chosen above, because this call
    // comes after theirs.
    if (HomeConfig::IsDisplayLevelRescue(level))
        ShowGroupBtn(groupBtnRescue);
    if (game.hasGemShop)
        ShowUIGemShop();
    if (game.hasLifeToPlay)
        ShowUILivesToPlay();
    if (game.isHaveDailyChallenge)
        ShowUIDailyChallenge();
    screenHomeGiftBox->OnShow();
    screenHomeWinStreak->OnShow();
    ShowUIWatchAdsDaily();
}

void ScreenHomeSaga::ShowGroupBtn(const Node* group) {
    // A new start group must join this list, or it would stay visible beside the chosen one.
    for (Node* candidate : {&btnPlay->GetNode(), groupBtnEscape.Get(), groupBtnChallenge.Get(), groupBtnRescue.Get(),
                            screenHomeWinStreak->groupBtnWinStreak.Get()})
        SetActiveObjectIfMatch(candidate, group);
}

void ScreenHomeSaga::InitSagaMap() {
    const int level = PlayerData().level;
    homeSagaMapScroller->SetLevelProgress(level, level, level + LEVELS_SHOWN_AHEAD);
    homeSagaMapScroller->InitScroller();
}

Routine ScreenHomeSaga::InitSagaMapNextFrame() {
    co_await Wait::NextFrame();
    InitSagaMap();
}

void ScreenHomeSaga::ShowUIChallenge() {
    const PlayerSecret& player = PlayerData();
    const bool isUnlocked = player.level >= UnlockLevel::CHALLENGE;
    if (GetGame().challengeModeVersion == 2) {
        // At an unlocked level, each Show queues the introduction until the profile marks it as
        // shown, and the button stays hidden until then.
        if (isUnlocked && !player.isChallengeUnlockV2Shown)
            UI().EnqueuePopup(UI().GetPopUpHomeChallenge());
        ShowGroupBtn(groupBtnChallenge);
        SetActive(btnChallengeV2, isUnlocked && player.isChallengeUnlockV2Shown);
        const ChallengeConfig& config = *Config().challengeConfig;
        SetActive(imgNotiChallengeV2, config.IsShowNotiHard() || config.IsShowNotiCrazy());
    } else if (GetGame().challengeModeVersion == 1) {
        SetActive(btnChallenge, true);
        btnChallenge->SetButtonState(isUnlocked);
        SetActive(imgNotiChallenge, isUnlocked && !player.isClickedBtnChallenge);
    }
}

void ScreenHomeSaga::ShowUIGemShop() {
    const bool isUnlocked = PlayerData().level >= UnlockLevel::GEM_SHOP;
    SetActive(tabGem, true);
    SetActive(btnShopCar, true);
    SetActive(btnShopGem, true);
    SetActive(btnShop, false);
    btnShopGem->SetButtonState(isUnlocked);
    SetActive(imgNotiShopGem, isUnlocked && PlayerData().nextClaimedFreeGemTime <= Clock::Now().Ticks());
    SetActive(imgNotiShopCar, Config().shopConfig->IsAnyItemUnlockable());
}

// Expects the gem tab to be showing already: it moves that tab but does not activate it, which
// ShowUIGemShop does earlier in Show.
void ScreenHomeSaga::ShowUILivesToPlay() {
    SetActive(tabTicket, false);
    tabGem->targetGraphic->GetRectTransform().SetAnchoredPosition(GEM_TAB_BESIDE_LIVES);
    SetActive(tabLivesToPlay, PlayerData().level >= UnlockLevel::LIVES_TO_PLAY);
}

void ScreenHomeSaga::ShowUIDailyChallenge() {
    // The roll-over comes first because it clears the gift box flag that the badge below reads.
    SetDailyChallengeData();
    const bool isUnlocked = PlayerData().level >= UnlockLevel::DAILY_CHALLENGE;
    SetActive(btnDailyChallenge, true);
    btnDailyChallenge->SetButtonState(isUnlocked);
    SetActive(imgNotiDailyChallenge, isUnlocked && !PlayerData().giftBoxDailyChallengeClaimed);
    if (std::exchange(isShowDailyChallenge, false))
        StartRoutine(OpenDailyChallengeSoon());
}

// The routine ends when the home hides, so it cannot open the screen over a level that was started meanwhile.
Routine ScreenHomeSaga::OpenDailyChallengeSoon() {
    co_await Wait::RealSeconds(DAILY_CHALLENGE_DELAY);
    UI().EnqueuePopup(UI().GetScreenDailyChallenge());
}

// Does its work at most once per calendar day. The stored day is a midnight, so visits at 23:50
// and 00:10 fall on different days. After three days away the count still rises by one only. A
// clock set back changes nothing, as the stored day is then later than today.
void ScreenHomeSaga::SetDailyChallengeData() {
    PlayerSecret& player = PlayerData();
    const DateTime today = Clock::Now().Date();
    // Zero means that no day is stored yet: the first run skips the reset, and only prepares the
    // config and stores today.
    if (player.lastLogInDay != 0) {
        if (DateTime(player.lastLogInDay).Date() >= today)
            return;
        player.dailyChallengeCount++;
        player.levelDailyChallenge = 1;
        player.giftBoxDailyChallengeClaimed = false;
        player.completedDailyChallenge = false;
        player.completedDailyChallengeIndex.clear();
        UI().GetScreenDailyChallenge()->ResetDailyData();
    }
    Config().dailyChallengeConfig->SetDailyChallengeData();
    player.lastLogInDay = today.Ticks();
}

void ScreenHomeSaga::ShowUIWatchAdsDaily() {
    if (!GetGame().isLimitRewardAds)
        return;
    const int watched = PlayerData().totalRewardWatchedToday;
    const size_t claimed = PlayerData().watchAdsDailyPrize.size();
    SetActive(btnWatchAdsDaily, true);
    // The badge calls for a prize still to be claimed. From the halfway step it shows while no
    // prize is claimed; one claim puts it out until the top step, where it shows again until two
    // are claimed.
    SetActive(imgNotiWatchAdsDaily,
              (watched >= AdLadder::SMALL_PRIZE_STEP && claimed == 0) || (watched == AdLadder::STEPS && claimed < 2));
}

} // namespace Vorn
