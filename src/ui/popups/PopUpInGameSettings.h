#pragma once

#include "ui/screen/BasePopup.h"

namespace Vorn {

/// The pause popup. Leaving or replaying a saga level costs a life to play, and during a race asks first. The screen
/// that follows takes the popup away.
class PopUpInGameSettings : public BasePopup {
public:
    Ref<Button> btnHome;
    Ref<Button> btnRestart;
    Ref<Node> groupLivesToPlay;

    void Show() override;
    void HomeBtnFunction();
    /// Also serves the escape HUD, without the popup showing.
    void ReplayBtnFunction();

private:
    void Awake() override;

    void WarnOfLosingRace(Action quitAction);

    static void ShowScreenHome();
    static void FullAdsReplayCallback();
    static void IncreaseReplayCount();

    /// Returns the place to report an interstitial under.
    static const char* PushReplayClick();
    static void PushEventReplayInStuckPoint();
    static void PushEventReplayInLevelDifficultyV3();
};

} // namespace Vorn
