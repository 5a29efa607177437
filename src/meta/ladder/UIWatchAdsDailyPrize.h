#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

/// Gems on the ad ladder, to be claimed once a day.
class UIWatchAdsDailyPrize : public GameBehaviour {
public:
    /// What the profile's list of claimed prizes holds.
    int id = 0;
    /// How many ads must have been watched today.
    int indexUnlock = 0;
    int gemPrizeAmount = 0;

    Ref<Button> btnClaim;
    Ref<Image> imgBtnDisable;
    Ref<Image> imgReady, imgClaimed;
    Ref<Text> txtCurrentGem;

    void RefreshUI();

protected:
    void Start() override;

private:
    bool IsClaimed() const;
    bool IsClaimable() const;
    void ClaimBtnFunction();
};

} // namespace Vorn
