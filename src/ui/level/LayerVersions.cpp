/*
 * Builds the layer tables of the level screens. The in-game and lose sets fill in a layer per
 * mode, then the base switches the listed nodes off and calls ConfigureLayer, which puts in the
 * lives layer if the game has lives. The win set only fills its table.
 */
#include "ui/level/LayerVersions.h"

namespace Vorn {

void UILayerVersion::Init(LayerTable& table) {
    for (Node* node : layer)
        SetActive(node, false);
    ConfigureLayer(table);
}

void InGameLayerVersion::Init(LayerTable& table) {
    // Filled before the base runs, since a later fill would overwrite the lives layer.
    table.Fill(normalInGame, unpuzzleInGame, challengeInGame, dailyChallengeInGame, rescueInGame);
    UILayerVersion::Init(table);
}

void InGameLayerVersion::ConfigureLayer(LayerTable& table) {
    if (GetGame().hasLifeCollision)
        table.UseForLivesCollision(livesCollisionInGame);
}

void LevelLoseLayerVersion::Init(LayerTable& table) {
    table.Fill(normalLevelLose, unpuzzleLevelLose, challengeLevelLose, dailyChallengeLevelLose, rescueLevelLose);
    UILayerVersion::Init(table);
}

void LevelLoseLayerVersion::ConfigureLayer(LayerTable& table) {
    if (GetGame().hasLifeCollision)
        table.UseForLivesCollision(livesCollisionLevelLose);
}

void LevelWinLayerVersion::Init(LayerTable& table) {
    table.Fill(normalLevelWin, unpuzzleLevelWin, challengeLevelWin, dailyChallengeLevelWin, rescueLevelWin);
}

} // namespace Vorn
