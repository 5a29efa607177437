#pragma once

#include "ui/result/lose/LosePanel.h"

namespace Vorn {

class UIShopGemLose;

/// A panel that offers to go on after a crash: for an ad or, while the gem shop is on, through the gem offer.
class ContinuePanel : public LosePanel {
public:
    LoseType loseStyle = LoseType::CarCrash;
    Ref<Button> btnContinue, btnRetry;
    Ref<Text> txtBannerLose, txtDontHitPedestrian, txtBtnContinue;
    Ref<UIShopGemLose> shopGemLose;

protected:
    /// An override calls this one first.
    void Awake() override;
    /// Keeps the loss, and sets the texts and the continue control for it.
    void PrepareFor(LoseType loseType);
    /// Makes that the only continue control.
    virtual void ShowContinueType(const Node* control);
    void ContinueAds();
    /// Counts the press.
    void OnCarCrashRetry();

    /// The ad has been watched, and play is about to resume.
    virtual void OnRewarded() = 0;
    virtual void Retry() = 0;

    /// As PushCrashRetry, but a timed barrier is reported as any other collision.
    void PushModeRetry() const;
};

/// A continue panel that is a whole layer of the lose screen.
class ContinueLayer : public ContinuePanel, public ILevelLoseLayer {
public:
    void Show(bool isShow) override { SetActive(isShow); }
};

} // namespace Vorn
