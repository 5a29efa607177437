/*
 * Gives the lose and the win screen a group fade for showing, then puts the component with the
 * screen's layers on the same node and links it to the screen.
 */
#include "scene/ui/ResultScreensLayout.h"

#include "ui/screen/EffectUI.h"

namespace Vorn {

namespace {

void FadeIn(ScreenUI& screen) {
    screen.GetNode().Add<EffectUI>(EffectUI::ActionType::Show, EffectUI::EffectType::GroupCanvasFade);
}

} // namespace

void BuildLevelLoseScreen(ScreenLevelLose& screen) {
    FadeIn(screen);
    screen.levelLoseLayerVersion = screen.GetNode().Add<LevelLoseLayerVersion>();
}

void BuildLevelWinScreen(ScreenLevelWin& screen) {
    FadeIn(screen);
    screen.levelWinLayerVersion = screen.GetNode().Add<LevelWinLayerVersion>();
}

} // namespace Vorn
