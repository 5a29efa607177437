#pragma once

#include "ui/level/LayerVersions.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// Covers the board of a won level with the win layer of the current mode.
class ScreenLevelWin : public ScreenUI {
public:
    Ref<LevelWinLayerVersion> levelWinLayerVersion;

    void InitLayerDict() { levelWinLayerVersion->Init(m_LevelWinLayerDict); }
    void ShowLayer() { m_LevelWinLayerDict.ShowCurrent(); }

    void Show() override {
        ScreenUI::Show();
        ShowLayer();
    }

private:
    LayerTable m_LevelWinLayerDict;
};

} // namespace Vorn
