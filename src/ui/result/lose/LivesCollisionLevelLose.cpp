/*
 * Sells lives after a loss, one for an ad or two for gems, and then resumes the level. Each
 * showing raises the loss count, which picks the cheaper or the dearer group until ResetLoseCount
 * starts it again. Both payments meet in Continue, which refills the level before the screen lets
 * play go on.
 */
#include "ui/result/lose/LivesCollisionLevelLose.h"

#include "ui/UIGroup.h"
#include "ui/hud/LivesCollisionInGame.h"
#include "ui/level/ScreenInGame.h"
#include "ui/level/ScreenLevelLose.h"
#include "ui/widgets/UIButtonDisable.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

namespace Vorn {

void LivesCollisionLevelLose::Show(bool isShow) {
    SetActive(isShow);
    if (!isShow)
        return;
    LivesCollisionInGame::WriteTitle(*txtLevel);
    // The count is compared before it is raised: the first showing tests 0 and gets the first
    // group, later ones test 1 or more and get the second. Calling Show(true) twice for one loss
    // would therefore raise the price.
    ShowGroupLose(loseCount++ < 1 ? firstLoseObj : secondLoseObj);
    // With 25 gems the 20-gem button is enabled and the 40-gem one is not.
    btnContinueGem->SetButtonState(PlayerData().gem >= FIRST_PRICE);
    btnContinueGem2->SetButtonState(PlayerData().gem >= LATER_PRICE);
}

void LivesCollisionLevelLose::Awake() {
    OnPayingClick(*btnContinueAds, [this] { ContinueBtnFunction(); });
    OnPayingClick(*btnContinueGem->btn, [this] { ContinueGem(FIRST_PRICE); });
    OnPayingClick(*btnContinueGem2->btn, [this] { ContinueGem(LATER_PRICE); });
    OnClick(*btnRetry, [this] { OnCarCrashRetry(); });
}

void LivesCollisionLevelLose::ShowGroupLose(const Node* group) {
    for (Node* candidate : {firstLoseObj, secondLoseObj})
        SetActiveObjectIfMatch(candidate, group);
}

void LivesCollisionLevelLose::ContinueBtnFunction() {
    LeaveByRewardAd([this] {
        PushCrashReward(loseStyle);
        Continue(LIVES_FOR_AD);
        PushCrashContinue(loseStyle, false, true);
    });
}

void LivesCollisionLevelLose::ContinueGem(int price) {
    const bool canPay = PlayerData().gem >= price;
    if (canPay) {
        // Must precede the payment, so that a second press cannot take the gems again.
        BeginLeaving();
        PlayerData().SetGem(PlayerData().gem - price);
        Continue(LIVES_FOR_GEMS);
    }
    // A failed purchase is reported too, and the panel stays open with its other ways out.
    PushCrashContinue(loseStyle, true, canPay);
}

void LivesCollisionLevelLose::Continue(int lives) {
    GetZoomjamData().remainingLives += lives;
    // The display is refreshed after the lives have been added, so that it shows the new number.
    UI().GetScreenInGame()->SetRemainingLives();
    // Lives alone would not get the level going again.
    if (loseStyle == LoseType::OutOfMoves)
        GetZoomjam().carsController->AddMoves(EXTRA_MOVES);
    ScreenLevelLose::Continue();
}

void LivesCollisionLevelLose::OnCarCrashRetry() {
    ScreenLevelLose::ClickBtnRetry();
    PushCrashRetry(loseStyle);
    RetryByInterstitial("retry_crash");
}

} // namespace Vorn
