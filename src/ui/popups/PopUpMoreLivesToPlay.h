#pragma once

#include "ui/screen/BasePopup.h"

namespace Vorn {

class UIButtonDisable;
class UIBuyGemPopUp;

/// Sells lives to play, one at a time and also beyond the refill's limit. It stays open after a sale.
class PopUpMoreLivesToPlay : public BasePopup {
public:
    static constexpr int GEM_TO_BUY_LIFE = 15;

    Ref<Button> btnWatchAds;
    Ref<UIButtonDisable> btnBuyLife;
    Ref<UIBuyGemPopUp> buyGemPopUp;

    static bool IsEnoughGem() { return PlayerData().gem >= GEM_TO_BUY_LIFE; }

    void Show() override;
    void RefreshUI() override;

private:
    void Awake() override;
    void BuyBtnFunction();
    static void WatchAdsBtnFunction();
    static void AddLife();
};

} // namespace Vorn
