#pragma once

#include "engine/canvas/Text.h"
#include "ui/widgets/UITextCountAnimation.h"

namespace Vorn {

/// The race's counters on the win screen. They run on from what they showed after the last win.
class UIWinStreakLevelWin : public GameBehaviour {
public:
    Ref<UITextCountAnimation> txtCurrentWinStreak, txtPlayerLeft;
    Ref<Text> txtTotalLevels;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine CountSoon();
};

} // namespace Vorn
