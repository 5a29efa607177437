#pragma once

#include "ui/level/LayerVersions.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// Covers the board of a lost level with the lose layer of the current mode, and holds what those layers share.
class ScreenLevelLose : public ScreenUI {
public:
    Ref<LevelLoseLayerVersion> levelLoseLayerVersion;
    /// The number that the level's next loss will have, from 1.
    int loseCount = 1;

    void InitLayerDict() { levelLoseLayerVersion->Init(m_LevelLoseLayerDict); }
    void Show() override;
    void ShowLayer() { m_LevelLoseLayerDict.ShowCurrent(); }

    /// Whoever loses a level calls this before raising LEVEL_LOSE.
    void SetGameOverType(LoseType loseType);
    LoseType GameOverType() const { return m_GameOverType; }
    void ResetLoseCount();

    /// Puts the road board back and returns to the game.
    static void Continue();
    /// Each counts a press, and reports the one press in the profile's life that reaches the remote limit.
    static void ClickBtnContinue();
    static void ClickBtnRetry();

private:
    LayerTable m_LevelLoseLayerDict;
    LoseType m_GameOverType = LoseType::CarCrash;
};

} // namespace Vorn
