#pragma once

#include "meta/shop/ScreenShop.h"
#include "ui/UIGroup.h"

namespace Vorn {

/// A button that opens one tab of the shop.
class UIShopTabBtn : public GameBehaviour {
public:
    void SwitchTabFunction() { UI().GetScreenShop()->RefreshUI(tabID); }

    int tabID = ScreenShop::TAB_CAR;
    /// When empty, the button on the same node.
    Ref<Button> switchTabBtn;

private:
    void Awake() override {
        if (!switchTabBtn)
            switchTabBtn = GetNode().Get<Button>();
        switchTabBtn->onClick.Add(*this, &UIShopTabBtn::SwitchTabFunction);
    }
};

} // namespace Vorn
