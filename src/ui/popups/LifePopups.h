#pragma once

#include "ui/screen/BasePopup.h"

// The popups that sell one more life for the level in play.
namespace Vorn {

class UIButtonDisable;

class PopUpLevelLife : public BasePopup {
public:
    Ref<UIButtonDisable> btnBuyLife;
    /// A hint that shows while the gems do not cover the price.
    Ref<Node> buyGemPopUp;
    /// In gems.
    const int price;

    void Show() override;
    void RefreshUI() override;

protected:
    explicit PopUpLevelLife(int price) : price(price) {}

    /// False, and nothing changes, when the gems do not cover the price.
    bool BuyLife();
    /// Also closes the popup.
    void ClaimLife();
};

/// Offered as a level starts.
class PopUpBoosterLife : public PopUpLevelLife {
public:
    Ref<Button> btnWatchAds;

    PopUpBoosterLife() : PopUpLevelLife(15) {}

private:
    void Awake() override;
    void WatchAd();
};

/// Its life comes again in the next levels.
class PopUpExtraLife : public PopUpLevelLife {
public:
    static constexpr int LEVEL_COUNT = 3;

    PopUpExtraLife() : PopUpLevelLife(40) {}

private:
    void Awake() override;
    void BuyBtnFunction();
};

} // namespace Vorn
