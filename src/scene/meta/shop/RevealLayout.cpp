/*
 * Builds the reveal of a new car in two halves: a canvas with a title and a button, and a 3D
 * showcase with garage, street, camera and glitter. The showcase gets a parent node for the car
 * and three stops along the street, kept in EnvUnlockNewCar.
 */
#include "scene/meta/shop/RevealLayout.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "scene/kit/Kit.h"
#include "scene/zoomjam/BoardPieces.h"

namespace Vorn {
namespace {

using namespace Board;

/// A car's origin is its front cell, which lies this far ahead of its middle.
constexpr float NOSE = 0.5f;
constexpr float CAMERA_DISTANCE = 7;

/// A point of the street, which runs from the garage towards -y.
Node& AddStop(Node& root, std::string name, float y) {
    // The car heads towards -y, so moving its origin half a cell that way puts its middle on `y`:
    // the stop at 0 has its node at -0.5. The half turn below makes the car face that way.
    Node& stop = AddNode(root, std::move(name), {0, y - NOSE, 0});
    stop.SetLocalEulerAngles({0, 0, 180});
    return stop;
}

/// `stage` has a model's axes.
void AddCamera(Node& stage) {
    // The camera sits at the end of a tilted boom, so a change of angle swings it around a point
    // 0.55 above the stage at an unchanged distance.
    Node& boom = AddNode(stage.AddChild("crane"), "boom", {0, 0.55f, 0});
    boom.SetLocalEulerAngles({19, 0, 0});
    auto& camera = AddNode(boom, "camera", {0, 0, -CAMERA_DISTANCE}).Add<Camera>();
    camera.focalLength = 30;
    camera.background = Color::Hex(0x7fd0fa);
    camera.lighting = Lighting::ForUprightBoard();
    camera.lighting.sun = glm::normalize(Vec3(0.3f, -0.55f, -0.78f));
}

} // namespace

void BuildCarReveal(ScreenUnlockNewCar& screen) {
    const auto safe = Kit::Element(screen).Safe();
    safe.Ribbon("title", "NEW CAR!", Kit::Coral, 820).At(Kit::Top, 0, -190).Pulse(0.03f, 1.6f);
    const auto next = safe.Button("btnNext", "Next").Size(600, 180).At(Kit::Bottom, 0, 170).Pulse();
    next.Shiny();
    screen.btnNext = next;
}

EnvUnlockNewCar& BuildShowcase(Node& root) {
    Node& stage = root.AddChild("stage");
    // Only the stage is turned to the models' axes. The car's parent and the stops are children of
    // the root and keep its axes.
    stage.SetLocalRotation(Standing());
    for (const char* piece : {"ground", "garage", "surroundings"})
        Models::AddChild(stage, piece, fmt::format("showcase/{}", piece));
    AddCamera(stage);
    stage.Add<Animator>("showcase");
    AddParticles(root, "glitter",
                 {.sprite = "board/sparkle",
                  .perSecond = 12,
                  .life = {0.9f, 1.5f},
                  .size = {0.12f, 0.3f},
                  .growth = 0.3f,
                  .area = {1.2f, 1.2f, 0.2f},
                  .velocity = Above(0.6f),
                  .colors = {Kit::SUN, Color::WHITE},
                  .prewarm = true},
                 Above(0.4f));

    auto& showcase = root.Add<EnvUnlockNewCar>();
    showcase.carParent = root.AddChild("carParent");
    showcase.carPosStart = AddStop(root, "carPosStart", 4.6f);
    showcase.carPosMid = AddStop(root, "carPosMid", 0);
    showcase.carPosEnd = AddStop(root, "carPosEnd", -6);
    return showcase;
}

} // namespace Vorn
