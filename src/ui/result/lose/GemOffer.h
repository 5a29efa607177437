#pragma once

#include "ui/result/lose/LosePanel.h"

namespace Vorn {

class UIButtonDisable;
class UIBuyGemPopUp;

/// A continue that is paid for with gems, or with one of the day's rewarded ads.
class GemOffer : public LosePanel {
public:
    static constexpr int PRICE = 20;

    Ref<Button> btnContinueAds, btnEnergyBar;
    Ref<UIButtonDisable> btnContinueGem;
    Ref<UIBuyGemPopUp> buyGemPopUp;
    /// The shade behind the buy-gems panel.
    Ref<Node> darkBG;
    Ref<Node> imgTimesLeft;

protected:
    /// An override calls this one first.
    void Awake() override;
    /// Puts the buy-gems panel away and applies the daily limit.
    void PrepareOffer();
    void ContinueAds();

    virtual void Continue() = 0;
    /// Reports the ad, before play resumes.
    virtual void ContinueRewardEvent() = 0;
    /// Reports the press, after play has resumed or the purchase has failed.
    virtual void ContinueEvent(bool isGem, bool buySuccess) = 0;

private:
    void ContinueGem(int price);
    void ShowBuyGemPopUp();
    void ShowUIWatchAdsDaily();
};

} // namespace Vorn
