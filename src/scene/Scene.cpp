#include "scene/Scene.h"

#include "core/flow/DataController.h"
#include "core/flow/GameController.h"
#include "core/flow/GamePlayGroup.h"
#include "core/hub/StaticObjectsContainer.h"
#include "core/store/SecurityPrefs.h"
#include "devtools/CheatCodeController.h"
#include "engine/render/Camera.h"
#include "scene/AddNamed.h"
#include "scene/ConfigAssets.h"
#include "scene/FeedbackSetup.h"
#include "scene/devtools/DevToolsLayout.h"
#include "scene/driveout/DriveOutScene.h"
#include "scene/meta/shop/RevealLayout.h"
#include "scene/services/ServicesScene.h"
#include "scene/ui/UIRoot.h"
#include "scene/unpuzzle/UnpuzzleScene.h"
#include "scene/zoomjam/ZoomjamScene.h"
#include "services/ServicesController.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialController.h"

namespace Vorn {
namespace {

// The controllers are called in the order in which they are added, here and then in BuildGameControllers.
// The profile must be loaded first, and the A/B test applied before the game controller starts.
void BuildPersistentControllers(Node& parent, const std::shared_ptr<GameConfig>& config) {
    AddNamed<DataController>(parent, config);
    BuildServiceControllers(parent);
    AddTracks(AddNamed<Settings::AudioController>(parent));
    AddPresets(AddNamed<Settings::HapticController>(parent));
    ConnectClicks(parent);
}

// The game controller builds a level and records its result before the UI and the tutorial look at either.
void BuildGameControllers(Node& hub) {
    AddNamed<GameController>(hub);
    AddNamed<UIController>(hub);
    AddNamed<CheatCodeController>(hub);
    AddNamed<TutorialController>(hub);
}

// Each environment is a child of the group, switched off until the game controller shows it.
void BuildGamePlay(GamePlayGroup& gamePlay) {
    Node& node = gamePlay.GetNode();
    gamePlay.gamePlayData = node.Add<GamePlayData>();
    gamePlay.zoomjam = BuildZoomjam(node.AddChild("zoomjam", false));
    gamePlay.driveOut = BuildDriveOut(node.AddChild("driveOut", false));
    gamePlay.unpuzzle = BuildUnpuzzle(node.AddChild("unpuzzle", false));
    gamePlay.envUnlockNewCar = BuildShowcase(node.AddChild("envUnlockNewCar", false));
    gamePlay.envHomeScreen = node.AddChild("envHomeScreen", false).Add<EnvHomeScreen>();
}

/// It sees the canvas's part of the world, and only answers queries.
Camera& BuildUICamera(Node& root) {
    Camera& camera = root.AddChild("uiCamera").Add<Camera>();
    camera.GetNode().SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.draws = false;
    return camera;
}

} // namespace

std::vector<std::string> SceneModels() {
    // The garage's showcase costs more than all the rest together.
    return {"showcase/surroundings", "showcase/garage", "showcase/ground", "themes/sea", "objects/billboard"};
}

void BuildScene() {
    SecurityPrefs::LoadSecrets();
    DataController::ExpectStoredRecords();
    ServicesController::ExpectStoredRecords();
    const std::shared_ptr<GameConfig> config = LoadGameConfig();
    Node& root = Node::Root();

    // The module host sets the log filter, and nothing below it needs the game in order to wake.
    BuildDevTools(root);
    // The hub comes next, so that the registries are filled before any other component wakes.
    BuildGameControllers(AddNamed<EventController>(root).GetNode());
    auto& container = AddNamed<StaticObjectsContainer>(root);
    container.staticControllersParent = container.GetNode().AddChild("staticControllersParent");
    BuildPersistentControllers(*container.staticControllersParent, config);

    auto& gamePlay = AddNamed<GamePlayGroup>(root);
    gamePlay.uiCamera = BuildUICamera(root);
    BuildGamePlay(gamePlay);
    BuildUIRoot(root);
    BuildServiceViews(root, gamePlay.zoomjam->GetNode());
}

} // namespace Vorn
