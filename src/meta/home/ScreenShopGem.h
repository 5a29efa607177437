#pragma once

#include "ui/UIGroup.h"

namespace Vorn {

/// Where the free gems are claimed. Nothing is sold here.
class ScreenShopGem : public ScreenUI {
public:
    Ref<Button> btnBack;

protected:
    void Awake() override {
        SetEvent(btnBack, [] { UI().ShowScreen(UI().GetScreenHomeSaga()); });
    }
};

} // namespace Vorn
