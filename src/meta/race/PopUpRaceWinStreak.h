#pragma once

#include "engine/canvas/Text.h"
#include "ui/screen/BasePopup.h"

namespace Vorn {

class UIBuyGemPopUp;

/// Lets the player into a race, for gems or for a video.
class PopUpRaceWinStreak : public BasePopup {
public:
    static constexpr int GEM_TO_RACE = 20;

    void Show() override;
    void OnHideClick() override;

    Ref<Button> btnWatchAds, btnUseGem;
    Ref<Text> txtDescription;
    Ref<RectTransform> popUpWinStreak;
    Ref<UIBuyGemPopUp> buyGemPopUp;

protected:
    void Awake() override;

private:
    static bool IsEnoughGem();
    static void EnterRace();

    void BtnWatchAdsFunction();
    void BtnUseGemFunction();
};

} // namespace Vorn
