#pragma once

#include "ui/level/LayerTable.h"

// The layer sets of the three level screens. Each builds its screen's table once, from the flags of that moment.
namespace Vorn {

class UILayerVersion : public GameBehaviour {
public:
    /// Switched off when the table is built.
    std::vector<Ref<Node>> layer;

    virtual void Init(LayerTable& table);

protected:
    virtual void ConfigureLayer(LayerTable& /*table*/) {}
};

class InGameLayerVersion : public UILayerVersion {
public:
    Ref<Component> normalInGame, unpuzzleInGame, challengeInGame, dailyChallengeInGame, rescueInGame;
    Ref<Component> livesCollisionInGame;

    void Init(LayerTable& table) override;

private:
    void ConfigureLayer(LayerTable& table) override;
};

class LevelLoseLayerVersion : public UILayerVersion {
public:
    Ref<Component> normalLevelLose, unpuzzleLevelLose, challengeLevelLose, dailyChallengeLevelLose, rescueLevelLose;
    Ref<Component> livesCollisionLevelLose;

    void Init(LayerTable& table) override;

private:
    void ConfigureLayer(LayerTable& table) override;
};

/// A win looks the same with and without lives, and no test varies it.
class LevelWinLayerVersion : public GameBehaviour {
public:
    Ref<Component> normalLevelWin, unpuzzleLevelWin, challengeLevelWin, dailyChallengeLevelWin, rescueLevelWin;

    void Init(LayerTable& table);
    void AbTest(LayerTable& /*table*/) {}
};

} // namespace Vorn
