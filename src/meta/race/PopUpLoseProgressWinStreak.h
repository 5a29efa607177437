#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/screen/BasePopup.h"

namespace Vorn {

/// Warns that leaving the level ends the race. Closing it changes nothing.
class PopUpLoseProgressWinStreak : public BasePopup {
public:
    void Show() override;

    /// What the player was about to do. It runs once they have confirmed and their car is off the track.
    Action quitWinStreakAction;

    Ref<Button> btnQuit;
    Ref<Image> imgCar;
    Ref<Node> imgFinishCheckpointCurrent, checkpointBefore;
    Ref<Text> txtLevelCurrent, txtLevelBefore;

protected:
    void Awake() override;

private:
    void QuitBtnFunction();
};

} // namespace Vorn
