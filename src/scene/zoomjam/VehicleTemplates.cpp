/*
 * Defines how each road vehicle is assembled and stores the builders as templates, so nodes are
 * created only when a template is run. Cars, the truck and the bulldozer share BuildVehicle, which
 * takes the model, the length in cells and the arrow's place; rescue vehicles use a smaller
 * builder of their own. The root sits on the front cell and the vehicle extends towards negative
 * y. The body must be the root's first child, because the later steps find it as Child(0).
 */
#include "scene/zoomjam/VehicleTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/render/model/Model.h"
#include "scene/zoomjam/BoardPieces.h"
#include "scene/zoomjam/Colliders.h"
#include "scene/zoomjam/EffectTemplates.h"
#include "scene/zoomjam/Trails.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/objects/RescueCar.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarAnimation.h"
#include "zoomjam/vehicle/CarBlindBox.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarParticle.h"
#include "zoomjam/vehicle/CarSkin.h"

namespace Vorn {
namespace {

using namespace Board;
using namespace Zoomjam;

/// Ornaments may stand higher than the arrow; roofs may not.
constexpr float HIGHEST_ARROW = 0.76f;
const Vec3 LYING_FLAT{90, 0, 0};

/// The body is centred on the vehicle's cells and has a model's axes: y up from the road and z ahead.
MeshRenderer& AddBody(Node& root, std::string_view model, int cells) {
    // Cell centres lie at y = 0, -1, -2 and so on, and the body goes to their mean: 0 for one
    // cell, -0.5 for two, -1 for three.
    Node& body = AddNode(root, "body", {0, (1 - cells) / 2.f, 0});
    body.SetLocalRotation(Standing());
    return Models::Attach(body.AddChild("chassis"), model);
}

// Call this after AddBody: the animator goes on the root's first child, which has to be the body
// by then.
CarAnimation& AddIdling(Node& root) {
    auto& animation = root.Add<CarAnimation>();
    animation.m_Animator = root.Child(0).Add<Animator>("vehicle");
    return animation;
}

void AddArrows(CarInfo& info, Node& body, Vec3 position) {
    // The tuples hold references to the fields of info, so the assignment in the loop writes
    // straight into CarInfo.
    const std::tuple<Ref<Node>&, const char*, const char*> arrows[] = {
        {info.directionL, "directionL", "board/arrow_l"},    {info.directionR, "directionR", "board/arrow_r"},
        {info.directionS, "directionS", "board/arrow_s"},    {info.directionUL, "directionUL", "board/arrow_ul"},
        {info.directionUR, "directionUR", "board/arrow_ur"}, {info.directionZL, "directionZL", "board/arrow_zl"},
        {info.directionZR, "directionZR", "board/arrow_zr"}};
    for (const auto& [field, name, sprite] : arrows) {
        field = AddSprite(body, name, sprite, 0.74f, position).GetNode();
        field->SetLocalEulerAngles(LYING_FLAT);
        // All seven arrows share one position, so they start hidden and one has to be switched on
        // to show a direction.
        field->SetActive(false);
    }
}

Node& AddTimerBox(Node& body, int cells) {
    Node& timer = Models::AddChild(body, "timer", "objects/timer_box", false);
    // The box stays 0.15 ahead of the body's rear edge whatever the length: z is -0.85 for two
    // cells and -1.35 for three.
    timer.SetLocalPosition({0, 0.64f, 0.15f - cells / 2.f});
    timer.SetLocalScale(1.4f);
    timer.Add<Animator>("timer_box");
    return timer;
}

CarBlindBox& AddBlindBox(Node& body, int cells) {
    Node& root = body.AddChild("blindBox", false);
    Node& stretch = root.AddChild("stretch");
    // The scale is 1 for two cells and about 1.54 for three. It sits on a node of its own so that
    // the question mark and the particles, which hang from the parent, are not stretched with the
    // box.
    stretch.SetLocalScale({1, 1, (cells - 0.14f) / 1.86f});
    Models::AddChild(stretch, "box", "objects/blind_box");
    AddParticles(root, "pop",
                 {.sprite = "board/star",
                  .burst = 10,
                  .size = {0.2f, 0.34f},
                  .growth = 0.4f,
                  .area = {0.3f, 0, 0.6f},
                  .scatter = {4, 0, 4},
                  .drag = 3,
                  .spin = 400,
                  .colors = {Color::Hex(0xffc531), Color::Hex(0xc3a4ff)}},
                 {0, 0.9f, 0})
        .GetNode()
        .SetActive(false);
    auto& box = root.Add<CarBlindBox>();
    box.questionMark = AddSprite(root, "questionMark", "board/question", 0.62f, {0, 0.88f, 0}).GetNode();
    box.blindBoxAnim = root.Add<Animator>("blind_box");
    return box;
}

// Needs the body to exist already, since the trail holder is moved under it.
CarParticle& AddEffects(Node& root, int cells) {
    auto& effects = root.Add<CarParticle>();
    // A quarter of a cell behind the centre of the rear cell: y is -1.25 for two cells and -2.25
    // for three. The trails below get the same offset as -0.25, measured from their holder.
    const Vec3 tail = Above(0.07f, {0, 0.75f - cells});
    effects.hint = AddHint(root, cells);
    // The trail starts at the centre of the rear cell, which the body keeps on the road in a corner.
    effects.trailHolder = AddNode(root, "trailHolder", Above(0.07f, {0, 1 - cells}));
    effects.trailHolder->SetParent(root.Child(0));
    effects.trailList = AddTrails(*effects.trailHolder, Above(0.07f, {0, -0.25f}));
    effects.trailNewCar = AddParticles(root, "trailNewCar",
                                       {.sprite = "board/sparkle",
                                        .perSecond = 16,
                                        .perUnit = 5,
                                        .size = {0.15f, 0.4f},
                                        .growth = 0.2f,
                                        .area = {0.4f, 0.1f, 0.1f},
                                        .velocity = Above(0.5f, {0, -1.2f}),
                                        .scatter = Vec3(0.5f),
                                        .colors = {Color::Hex(0xffc531), Color::WHITE}},
                                       tail + Above(0.2f))
                              .GetNode();
    effects.trailNewCar->SetActive(false);
    return effects;
}

/// `arrowAhead` is measured from the middle of the body.
Car& BuildVehicle(Node& root, std::string_view model, int cells, float arrowAhead) {
    auto& car = root.Add<Car>();
    car.carSkin = root.Add<CarSkin>();
    car.carSkin->m_MeshRenderer = AddBody(root, model, cells);
    car.carAnimation = AddIdling(root);

    Node& body = root.Child(0);
    // The arrow lies just above the roof, but no higher than the cap: a model 0.6 high gives 0.63
    // and an arrow at 0.64, while one 0.8 high is capped at 0.76 and gets its arrow at 0.77.
    const float roof = std::min(Models::Get(model).mesh->boundsMax.y * 1.05f, HIGHEST_ARROW);
    car.carInfo = root.Add<CarInfo>();
    AddArrows(*car.carInfo, body, {0, roof + 0.01f, arrowAhead});
    car.carInfo->timer = AddTimerBox(body, cells);
    car.carInfo->blindBox = AddBlindBox(body, cells);

    car.carParticle = AddEffects(root, cells);
    AddVehicleColliders(car, cells);
    return car;
}

Car& BuildBulldozer(Node& root) {
    Car& car = BuildVehicle(root, "vehicles/bulldozer", 2, -0.2f);
    // Set after BuildVehicle, which creates the skin this line changes.
    car.carSkin->isRandomColor = false;
    return car;
}

// One cell long, so the body stays on the root's origin. It gets no skin component, arrows, timer,
// blind box or trails, and its CarInfo keeps those fields as they were constructed.
RescueCar& BuildRescueCar(Node& root, std::string_view model) {
    auto& car = root.Add<RescueCar>();
    AddBody(root, model, 1);
    car.carInfo = root.Add<CarInfo>();
    car.carAnimation = AddIdling(root);
    for (const auto& [side, color] : {std::pair(-1.f, 0xff4040), std::pair(1.f, 0x40b0ff)})
        AddGlow(root, "siren", Color::Hex(color), Above(0.66f, {side * 0.15f, 0.22f}), side < 0 ? 2.4f : 3.1f);
    return car;
}

} // namespace

void AddVehicleTemplates(ZoomjamLevelConfig& config) {
    config.templateTruck = {"Truck", [](Node& root) -> Car& { return BuildVehicle(root, "vehicles/truck", 3, -0.2f); }};
    config.templateBulldozer = {"Bulldozer", BuildBulldozer};
    config.templateRescueAmbulance = {
        "Ambulance", [](Node& root) -> RescueCar& { return BuildRescueCar(root, "vehicles/ambulance"); }};
    config.templateRescueFireTruck = {
        "FireTruck", [](Node& root) -> RescueCar& { return BuildRescueCar(root, "vehicles/fire_truck"); }};
}

Template<Car> CarTemplate(std::string model) {
    // The model name is captured by value because the builder runs after this function has
    // returned, when a reference to the parameter would dangle.
    return {"Car", [model](Node& root) -> Car& { return BuildVehicle(root, model, 2, -0.1f); }};
}

} // namespace Vorn
