#pragma once

#include "ui/level/Helper.h"
#include "ui/screen/BasePopup.h"

namespace Vorn {

class UIButtonDisable;
class UIBuyGemPopUp;

/// Sells one use of a helper, for gems or a rewarded ad. The first use in a level costs half.
class PopUpHelperGem : public BasePopup {
public:
    static constexpr int FIRST_USE_PRICE = 20;
    static constexpr int LATER_USE_PRICE = 40;

    /// The gem counter.
    Ref<Button> btnEnergyBar;
    Ref<Button> btnUseHelperAds;
    /// The first and the later price, and the offers that hold them.
    Ref<UIButtonDisable> btnUseHelper, btnUseHelper2;
    Ref<Node> firstUseObj, secondUseObj;
    Ref<UIBuyGemPopUp> buyGemPopUp;
    /// The note on the daily limit of ads.
    Ref<Node> imgTimesLeft;
    /// Uses sold in this level.
    int useCount = 0;

    void Show() override;
    void RefreshUI() override { ShowHelperUse(useCount <= 0 ? firstUseObj : secondUseObj); }
    void ShowHelperUse(const Node* offer);
    void ResetUseCount() { useCount = 0; }

protected:
    explicit PopUpHelperGem(const Helper& helper) : m_Helper(helper) {}

private:
    void Awake() override;
    void PayGems(int amount);
    void WatchAd();
    /// Closes the popup and runs the helper. False, and not counted, when it found nothing to act on.
    bool HelperFunction();
    void EventHelperFunction(bool isShowSra) const;

    const Helper& m_Helper;
};

class PopUpHelperGemHelicopter : public PopUpHelperGem {
public:
    PopUpHelperGemHelicopter() : PopUpHelperGem(Helper::HELICOPTER) {}
};

class PopUpHelperGemHint : public PopUpHelperGem {
public:
    PopUpHelperGemHint() : PopUpHelperGem(Helper::HINT) {}
};

} // namespace Vorn
