/*
 * Wires the buttons of a continue panel and picks one continue control: the gem offer when the
 * shop is on, otherwise the ad button. Derived panels supply what is reported or granted through
 * OnRewarded and Retry.
 */
#include "ui/result/lose/ContinuePanel.h"

#include "ui/level/ScreenLevelLose.h"
#include "ui/result/lose/CachedText.h"
#include "ui/result/lose/UIShopGemLose.h"

namespace Vorn {

void ContinuePanel::Awake() {
    OnPayingClick(*btnContinue, [this] { ContinueAds(); });
    OnClick(*btnRetry, [this] { OnCarCrashRetry(); });
}

void ContinuePanel::PrepareFor(LoseType loseType) {
    // Kept because the later reports and rewards read it.
    loseStyle = loseType;
    SetActive(txtDontHitPedestrian, loseType == LoseType::DontHitPedestrian);
    CachedText::GetBannerTextForLoseType(*txtBannerLose, loseType);
    if (GetGame().hasGemShop) {
        shopGemLose->SetGameOverType(loseType);
        ShowContinueType(&shopGemLose->GetNode());
    } else {
        CachedText::GetBtnTextForLoseType(*txtBtnContinue, loseType);
        ShowContinueType(&btnContinue->GetNode());
    }
}

void ContinuePanel::ShowContinueType(const Node* control) {
    SetActiveObjectIfMatch(&btnContinue->GetNode(), control);
    SetActiveObjectIfMatch(&shopGemLose->GetNode(), control);
}

void ContinuePanel::ContinueAds() {
    LeaveByRewardAd([this] {
        // Runs before play resumes, since an override may add time that the level needs by then.
        OnRewarded();
        ScreenLevelLose::Continue();
        shopGemLose->ContinueEvent(false, true);
    });
}

void ContinuePanel::OnCarCrashRetry() {
    ScreenLevelLose::ClickBtnRetry();
    Retry();
}

void ContinuePanel::PushModeRetry() const {
    // CarCrashBarrierV2 thus goes out as "collision" and not as "barrier_timer".
    PushCrashRetry(IsCollision(loseStyle) ? LoseType::CarCrash : loseStyle);
}

} // namespace Vorn
