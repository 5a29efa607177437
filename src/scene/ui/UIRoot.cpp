/*
 * Builds the whole UI tree in one pass. The canvas gets its layers from back to front, and the
 * Add... functions then fill them through AddScreen and AddPopup, which create each node switched
 * off. The scene must hold a TutorialController beforehand, because AddTutorialHand looks it up
 * from the scene's root.
 */
#include "scene/ui/UIRoot.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/EventSystem.h"
#include "meta/challenge/ScreenChallenge.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "scene/meta/challenge/ChallengeLayout.h"
#include "scene/meta/daily/DailyChallengeLayout.h"
#include "scene/meta/escape/EscapeLayout.h"
#include "scene/meta/home/HomeScreens.h"
#include "scene/meta/race/RaceLayout.h"
#include "scene/meta/shop/RevealLayout.h"
#include "scene/meta/shop/ShopLayout.h"
#include "scene/meta/wheel/WheelLayout.h"
#include "scene/ui/OverlaysLayout.h"
#include "scene/ui/ScreenPlacement.h"
#include "scene/ui/TutorialLayout.h"
#include "scene/ui/level/InGameLayout.h"
#include "scene/ui/level/LevelPopupsLayout.h"
#include "scene/ui/result/ResultScreensLayout.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

void AddLevelScreens(Node& screens, Node& popups) {
    // The type to create comes from the builder's parameter: BuildInGameScreen takes a
    // ScreenInGame&, so this makes a node named after ScreenInGame with that component on it.
    AddScreen(screens, BuildInGameScreen);
    AddScreen(screens, BuildLevelLoseScreen);
    AddScreen(screens, BuildLevelWinScreen);
    AddPopup(popups, BuildPausePopup);
    AddPopup(popups, BuildHelicopterPopup);
    AddPopup(popups, BuildHintPopup);
    AddPopup(popups, BuildBoosterLifePopup);
    AddPopup(popups, BuildExtraLifePopup);
    AddPopup(popups, BuildMoreLivesPopup);
}

void AddFeatureScreens([[maybe_unused]] Node& screens, [[maybe_unused]] Node& popups) {
    AddScreen(screens, BuildShop);
    AddScreen(screens, BuildCarReveal);

    AddScreen(screens, BuildLuckyWheel);

    // The challenge, daily and escape maps.
    AddScreen(screens, BuildEscapeScreen);
    AddScreen(screens, BuildChallengeScreen);
    AddScreen(screens, BuildDailyChallengeScreen);

    AddScreen(screens, BuildRaceScreen);
    // Popups do not get isHideAllOtherScreen, so these two can open over the race screen without
    // closing it.
    AddPopup(popups, BuildRaceEntryPopup);
    AddPopup(popups, BuildRaceQuitPopup);
}

void AddOverlays(Node& overlays) {
    BuildEffectOverlays(overlays);
}

} // namespace

UIGroup& BuildUIRoot(Node& parent) {
    Node& root = parent.AddChild("UI");
    UIGroup& group = root.Add<UIGroup>();
    group.eventSystem = root.Add<EventSystem>();

    Node& canvas = root.AddChild("canvas");
    group.canvasScaler = canvas.Add<CanvasScaler>();
    group.canvas = canvas.Add<Canvas>();
    group.canvas->FitToScreen();

    // From back to front. Only one of the screens shows at a time.
    Node& screens = AddFillingNode(canvas, "screens");
    // Stands between the two filling nodes because siblings are drawn in the order they are added;
    // after `popups`, the hand would cover them.
    AddTutorialHand(canvas);
    Node& popups = AddFillingNode(canvas, "popups");
    Node& overlays = AddFillingNode(canvas, "overlays");

    // The containers are in place by now, so the order of these calls cannot put a screen over a
    // popup. It matters only among the children of one container.
    AddLevelScreens(screens, popups);
    AddTutorialPopups(popups);
    AddHomeScreens(screens, popups);
    AddFeatureScreens(screens, popups);
    AddOverlays(overlays);
    return group;
}

} // namespace Vorn
