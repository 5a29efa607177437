#pragma once

#include "meta/shop/UnlockCarStrategy.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// The screen over the showcase of a new car. Its caller sets the strategy and shows the showcase's environment.
class ScreenUnlockNewCar : public ScreenUI {
public:
    void Show() override;
    std::unique_ptr<IUnlockCarStrategy> DetermineStrategy(EnvUnlockNewCar& showcase) const;
    /// After a moment, with a fanfare.
    void ShowButtonNext();

    UnlockCarStrategy unlockCarStrategy = UnlockCarStrategy::Regular;
    Ref<Button> btnNext;

private:
    void Awake() override;

    std::unique_ptr<IUnlockCarStrategy> m_UnlockCarStrategy;
};

} // namespace Vorn
