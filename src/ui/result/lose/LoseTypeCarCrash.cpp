/*
 * Shows the saga's crash offer and handles its retry, which in normal mode costs a life. Both
 * retry buttons take the same path, through the race check in RetryUnlessRacing.
 */
#include "ui/result/lose/LoseTypeCarCrash.h"

#include "core/flow/GamePlayGroup.h"

namespace Vorn {

namespace {

constexpr int FIRST_LEVEL_WITH_LIVES = 5;

} // namespace

void LoseTypeCarCrash::SetGameOverType(LoseType loseType, int loseCount) {
    PrepareFor(loseType);
    // Below level 5 the notice is left as it was.
    if (GetGame().hasLifeToPlay && PlayerData().level >= FIRST_LEVEL_WITH_LIVES)
        SetActive(objLivesToPlay, PlayerData().currentGameMode == GameMode::Normal);
    if (GetGame().hasGemShop)
        return;
    // Exactly one of the two groups is on.
    SetActive(objCanContinue, loseCount == 0);
    SetActive(objOnlyRetry, loseCount != 0);
}

void LoseTypeCarCrash::Awake() {
    ContinuePanel::Awake();
    OnClick(*btnCarCrashOnlyRetry, [this] { OnCarCrashRetry(); });
}

void LoseTypeCarCrash::Retry() {
    PushCrashRetry(loseStyle);
    RetryUnlessRacing(FullAdsRetryCallback);
}

void LoseTypeCarCrash::FullAdsRetryCallback() {
    // The mode is tested first, so other modes never lose a life. A true result means that no new
    // game starts.
    const bool isOutOfLives =
        PlayerData().currentGameMode == GameMode::Normal && GetGamePlayData().DecreaseLivesToPlay("retry", true);
    if (!isOutOfLives)
        StartNewGame();
}

} // namespace Vorn
