/*
 * Sets up the roundabout mode's group: a camera that fits itself to the screen, and templates for
 * the level and for the burst of stars. Only the camera is built at once. The templates hold a
 * name and a build function, so their nodes come into being when the group asks for them. The
 * camera also takes the taps on colliders, subject to the in-game screen's consent.
 */
#include "scene/driveout/DriveOutScene.h"

#include "engine/physics/ColliderTaps.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Models.h"
#include "engine/render/effects/ParticleSystem.h"
#include "scene/driveout/RoundaboutTemplate.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"

#include <algorithm>

namespace Vorn {
namespace {

constexpr float CAMERA_DISTANCE = 40;
/// What the view must hold at the roundabout's centre, whatever the shape of the screen.
constexpr Vec2 LEAST_VIEW{13, 20};

class ViewFitter : public Component {
    // Fits the view as soon as the camera is enabled, so that no frame shows the unfitted one.
    void OnEnable() override { Update(); }

    void Update() override {
        Camera& camera = *GetNode().Get<Camera>();
        // On a screen of aspect 0.5, a width of 13 needs a height of 26, which beats 20. At aspect
        // 1 the height of 20 wins and the width has room to spare. The two meet at 0.65.
        const float height = std::max(LEAST_VIEW.x / Screen::Aspect(), LEAST_VIEW.y);
        // By similar triangles, the sensor is to the focal length as the view is to its distance.
        camera.sensorSize.y = height * camera.focalLength / CAMERA_DISTANCE;
    }
};

Camera& BuildCamera(Node& node) {
    node.SetEulerAngles({60, 0, 0});
    // The fitter's sum assumes this very distance from the origin, so both must use the same
    // constant.
    node.SetPosition(-CAMERA_DISTANCE * node.Forward());
    Camera& camera = node.Add<Camera>();
    node.Add<ViewFitter>();
    // The screen is looked up at each press, so it need not exist yet while the scene is being
    // built.
    node.Add<ColliderTaps>().takesPress = [] { return GameAccess::UI().GetScreenInGame()->TakesBoardTap(); };
    return camera;
}

void BuildFountainSpray(Node& node) {
    node.SetLocalPosition({0, 1.5f, 0});
    // With 60 drops a second that live 0.8 to 0.9 seconds, about 50 are in the air at a time.
    node.Add<ParticleSystem>().settings = {.sprite = "board/puff",
                                           .perSecond = 60,
                                           .life = {0.8f, 0.9f},
                                           .size = {0.1f, 0.18f},
                                           .velocity = {0, 1.6f, 0},
                                           .scatter = {1.1f, 0.2f, 1.1f},
                                           .gravity = {0, -7, 0},
                                           .colors = {Color::WHITE, Color::Hex(0xc4ecff)},
                                           .fadeFrom = 0.7f,
                                           .prewarm = true};
}

/// The scenery is part of the level, so that a player who is past it never pays for building it.
DriveOut::DriveOutLevel& BuildLevel(Node& root) {
    for (const std::string piece : {"ring", "island", "town"})
        Models::AddChild(root, piece, "roundabout/" + piece);
    BuildFountainSpray(root.AddChild("spray"));
    return BuildRoundabout(root);
}

Node& BuildCarOutParticle(Node& root) {
    root.Add<ParticleSystem>().settings = {
        .sprite = "board/star",
        .burst = 22,
        .life = {0.5f, 0.9f},
        .size = {0.4f, 0.8f},
        .scatter = {7, 3, 7},
        .drag = 3,
        .spin = 300,
        .colors = {Color::Hex(0xffc531), Color::Hex(0xfff7e6), Color::Hex(0xff9436)}};
    return root;
}

} // namespace

DriveOut::DriveOutGroup& BuildDriveOut(Node& node) {
    auto& group = node.Add<DriveOut::DriveOutGroup>();
    group.mainCamera = BuildCamera(node.AddChild("mainCamera"));
    group.templateCarOutParticle = {"carOutParticle", BuildCarOutParticle};
    group.templateDriveOutLevel = {"Level", BuildLevel};
    return group;
}

} // namespace Vorn
