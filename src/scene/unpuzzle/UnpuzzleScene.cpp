/*
 * Assembles the group of the Escape mode on one node: the camera, the level, the controller of the
 * cars, the scenery and the templates. BuildUnpuzzle first creates the components and then lets
 * the helpers fill their fields. Scenery is added through LateModel, so its nodes exist at once
 * while the models load on first showing.
 */
#include "scene/unpuzzle/UnpuzzleScene.h"

#include "engine/physics/ColliderTaps.h"
#include "engine/render/Camera.h"
#include "engine/render/Models.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "scene/unpuzzle/UnpuzzleTemplates.h"
#include "scene/zoomjam/BoardPieces.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"

#include <fmt/core.h>

namespace Vorn {
namespace {

using namespace Board;
using namespace Unpuzzle;

constexpr float TILT = 24;
constexpr float CAMERA_DISTANCE = 30;

/// Attaches its model when it is first shown, so that a player who never enters the mode does not wait for it.
class LateModel : public Component {
public:
    explicit LateModel(std::string model) : m_Model(std::move(model)) {}

private:
    // Awake does the loading, so the node can be moved, turned and switched off before there is a
    // model on it.
    void Awake() override { Models::Attach(GetNode(), m_Model); }

    std::string m_Model;
};

Node& AddLateModel(Node& parent, std::string name, std::string_view model) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<LateModel>(fmt::format("unpuzzle/{}", model));
    return node;
}

Node& AddScenery(Node& parent, std::string name, std::string_view model) {
    Node& node = AddLateModel(parent, std::move(name), model);
    node.SetLocalRotation(Standing());
    return node;
}

Camera& BuildCamera(Node& node) {
    node.SetLocalEulerAngles({-TILT, 0, 0});
    // Backs away along the view, so the camera looks at its parent's origin, 27.4 units off the
    // board and 12.2 along it. The turn has to come first, because Forward depends on it.
    node.SetLocalPosition(-CAMERA_DISTANCE * node.Forward());
    Camera& camera = node.Add<Camera>();
    camera.lighting = Lighting::ForUprightBoard();
    camera.nearClip = 4;
    // Asked anew at each press, so the screen in the game can refuse a tap at any moment.
    node.Add<ColliderTaps>().takesPress = [] { return GameAccess::UI().GetScreenInGame()->TakesBoardTap(); };
    return camera;
}

void AddSurroundings(UnpuzzleLevel& level) {
    Node& node = level.GetNode();
    AddScenery(node, "town", "town");
    for (size_t i = 0; i < LOT_SIZES.size(); ++i) {
        // Entry i belongs to LOT_SIZES[i], as do the level's outline road templates, so the three
        // have to keep the same order. All lots start switched off.
        level.m_Background[i] = AddScenery(node, "background", fmt::format("lot_{}", LOT_SIZES[i].side));
        level.m_Background[i]->SetLocalScale(LOT_SIZES[i].scale);
        level.m_Background[i]->SetActive(false);
    }
    level.m_Decors = {AddScenery(node, "booth", "booth"), AddScenery(node, "sign", "sign")};

    // The first stands on the right, so that its arm rises with a turn by minus a quarter.
    for (int i : {0, 1}) {
        level.m_FullBarriers[i] = AddScenery(node, "barrier", "gate_post");
        level.barriers[i] = AddNode(*level.m_FullBarriers[i], "arm", {0, 0.36f, -0.18f});
        // The half turn is on the bar and not on the arm, so both arms start from an unturned
        // position.
        AddLateModel(*level.barriers[i], "bar", "gate_arm").SetLocalEulerAngles({0, i == 0 ? 180 : 0, 0});
    }
}

} // namespace

UnpuzzleGroup& BuildUnpuzzle(Node& node) {
    auto& group = node.Add<UnpuzzleGroup>();
    group.mainCamera = BuildCamera(node.AddChild("mainCamera"));
    group.unpuzzleLevel = node.Add<UnpuzzleLevel>();
    group.carsController = node.Add<UnpuzzleCarsController>();
    // Dereferences the fields set above, so the level and the controller have to exist by now.
    AddSurroundings(*group.unpuzzleLevel);
    AddBoardTemplates(*group.unpuzzleLevel);
    AddEffectTemplates(*group.carsController);
    return group;
}

} // namespace Vorn
