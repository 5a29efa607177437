/*
 * Defines how the objects and effects of the Escape mode are built, and hands the builders to the
 * level and the cars controller as named templates. A builder receives an empty root, puts the
 * rule component on it, adds models below it and connects colliders to the component's handlers.
 * Objects that can be tapped have two boxes: a full cell for the finger and a narrower body for
 * collisions. The outline roads are the computed part: a traced row of waypoints, mirrored for the
 * other side.
 */
#include "scene/unpuzzle/UnpuzzleTemplates.h"

#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Models.h"
#include "engine/render/effects/Text3D.h"
#include "modes/unpuzzle/UnpuzzleCarsController.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Contacts.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "scene/zoomjam/BoardPieces.h"
#include "scene/zoomjam/EffectTemplates.h"
#include "scene/zoomjam/ObjectTemplates.h"

namespace Vorn {
namespace {

using namespace Board;
using namespace Unpuzzle;

const Vec3 LYING_FLAT{90, 0, 0};
constexpr Color SUN = Color::Hex(0xffc531);

/// Narrow enough that a shaken object never reaches into the next lane.
BoxCollider& AddBody(Node& root, std::string_view tag) {
    root.SetTag(tag);
    return root.Add<BoxCollider>(Vec3(0.7f, 0.7f, 0.6f), Above(0.3f));
}

/// A finger has the whole cell.
BoxCollider& AddTapArea(Node& root) {
    return root.Add<BoxCollider>(Vec3(1, 1, 0.5f), Above(0.25f), false);
}

UnpuzzleObject& BuildEmptyRoad(Node& root) {
    AddModel(root, "bay", "unpuzzle/bay");
    return root.Add<UnpuzzleObject>();
}

// The crate hangs on the body beside the model, so either can be shown without the other, and both
// follow the body's animation. It starts hidden. The number lies on its lid, no wider than 0.56.
void AddCounter(CarInfo& info, Node& body) {
    info.hideObject = Models::AddChild(body, "hideObject", "unpuzzle/crate", false);
    Text3D& text = AddNode(*info.hideObject, "hideText", {0, 0.57f, 0}).Add<Text3D>();
    text.GetNode().SetLocalEulerAngles(LYING_FLAT);
    text.size = 0.56f;
    text.maxWidth = 0.56f;
    text.SetColor(Color::Hex(0x23304a));
    text.SetStyle({.thickness = 0.05f});
    info.hideText = text;
}

// The components and colliders sit on the root, and what is seen sits under the body. The animator
// is on the body too, so its clips move the picture and leave the boxes and the hint where they
// are.
Car& BuildCar(Node& root) {
    auto& car = root.Add<Car>();
    Node& body = root.AddChild("body");
    body.SetLocalRotation(Standing());

    car.carInfo = root.Add<CarInfo>();
    // Stores the node in the car's info and goes on with it here; the chassis and the arrow both
    // become its children.
    Node& model = *(car.carInfo->model = body.AddChild("model"));
    car.carSkin = root.Add<CarSkin>();
    car.carSkin->m_MeshRenderer = Models::Attach(model.AddChild("chassis"), "unpuzzle/car");
    AddSprite(model, "arrow", "board/arrow_s", 0.47f, {0, 0.56f, -0.09f}).GetNode().SetLocalEulerAngles(LYING_FLAT);
    car.carAnimation = root.Add<CarAnimation>();
    car.carAnimation->m_Animator = body.Add<Animator>("vehicle");
    AddCounter(*car.carInfo, body);
    car.hint = AddHint(root, 1);

    auto& collider = root.Add<CarCollider>();
    collider.car = car;
    // Both boxes report to the same CarCollider, which has its car by then: the wide one for taps,
    // the narrow one for contacts.
    AddTapArea(root).onTap.Add(collider, &CarCollider::OnTap);
    AddBody(root, Tags::Vehicle).onTriggerEnter.Add(collider, &CarCollider::OnTriggerEnter);
    return car;
}

ParkingBlock& BuildParkingBlock(Node& root) {
    auto& block = root.Add<ParkingBlock>();
    AddModel(root, "body", "unpuzzle/parking_block");
    // Centred on the board's plane, the box reaches 0.15 above it. That is enough to meet a car's
    // body, which starts at the plane.
    root.Add<BoxCollider>(Vec3(0.3f)).onTriggerEnter.Add(block, &ParkingBlock::OnTriggerEnter);
    return block;
}

LinkArm& AddArm(Node& root, GridPos direction) {
    Node& node = root.AddChild("linkArm", false);
    // Grid rows count downwards and angles upwards, hence the minus: (1, -1) gives 45 degrees and
    // (0, 1) gives -90. A direction of (0, 0) has no angle, and BuildRotator leaves it out.
    const float angle = glm::degrees(std::atan2(float(-direction.y), float(direction.x)));
    node.SetLocalEulerAngles({0, 0, angle});
    AddModel(node, "bar", "unpuzzle/link_arm");
    auto& arm = node.Add<LinkArm>();
    arm.direction = direction;

    // The tray undoes the arm's stretch and turn, so that it fills its cell.
    Node& end = AddNode(node, "end", {glm::length(Vec2(direction)) / arm.Stretch(), 0, 0});
    end.SetLocalScale({1 / arm.Stretch(), 1, 1});
    AddModel(end, "tray", "unpuzzle/link_tray", angle);
    return arm;
}

Rotator& BuildRotator(Node& root) {
    auto& rotator = root.Add<Rotator>();
    Node& base = AddModel(root, "base", "unpuzzle/rotator");
    // The knob hops by 3, which this mount turns into a third of a cell.
    Node& mount = base.AddChild("mount");
    // A hop of 3 becomes 0.33 of a cell. The knob is enlarged by 1 / 0.11 to make up for it, so it
    // keeps its normal size.
    mount.SetLocalScale(0.11f);
    rotator.button = Models::AddChild(mount, "button", "unpuzzle/rotator_knob");
    rotator.button->SetLocalScale(1 / 0.11f);
    AddSprite(*rotator.button, "arrows", "board/turn", 0.6f, {0, 0.43f, 0}).GetNode().SetLocalEulerAngles(LYING_FLAT);

    // Makes an arm for each of the eight neighbours, row by row from (-1, -1), skipping the
    // rotator's own cell. All of them start hidden.
    for (int y : {-1, 0, 1})
        for (int x : {-1, 0, 1})
            if (x != 0 || y != 0)
                rotator.listLinkArms.push_back(AddArm(root, {x, y}));
    rotator.hint = AddHint(root, 1);
    AddTapArea(root).onTap.Add(rotator, &Rotator::OnTap);
    // Nothing listens to this box here. It is there, with its tag, for the triggers of others to
    // meet.
    AddBody(root, Tags::Obstacle);
    return rotator;
}

/// From the middle of the bottom, round the right-hand side, to beyond the top of the tallest screen. Lanes lie on
/// whole and on half cells, by the grid's size; each ends at a point of its own, and a car is too narrow to touch two.
std::vector<Vec2> TraceRightSide(const LotSize& size) {
    constexpr float LANE_GAP = 0.5f, BEND = 0.2f, EXIT_DISTANCE = 16;
    // The outermost lane: 2 for a side of 5, which has lanes on whole cells, and 1.5 for a side of
    // 4, which has them on halves. Steps of a half meet both, and since halves are exact in a
    // float, the loops reliably include their last value.
    const float road = size.RoadDistance(), last = (size.side - 1) / 2.f;
    std::vector<Vec2> points;
    for (float x = 0; x <= last; x += LANE_GAP)
        points.push_back({x, -road});
    // Cuts the corner with three points, 0.6 before it, 0.2 inside it and 0.6 after it, so a car
    // turns in two smaller steps. The upper corner mirrors this.
    points.insert(points.end(), {{road - 3 * BEND, -road}, {road - BEND, BEND - road}, {road, 3 * BEND - road}});
    for (float y = -last; y <= last; y += LANE_GAP)
        points.push_back({road, y});
    points.insert(points.end(), {{road, road - 3 * BEND}, {road - BEND, road - BEND}, {road - 3 * BEND, road}});
    // Stops short of 0, because the middle lane is met by the first of the two closing points, 0.4
    // beyond the road.
    for (float x = last; x > 0; x -= LANE_GAP)
        points.push_back({x, road});
    // Given in the lot's own units: at a scale of 0.8 the exit lies at 20, which the scaling
    // brings back to 16.
    points.insert(points.end(), {{0, road + 2 * BEND}, {0, EXIT_DISTANCE / size.scale}});
    return points;
}

OutlineWaypoint& AddWaypoint(Node& road, Vec2 place) {
    Node& node = AddNode(road, "waypoint", {place, 0});
    auto& waypoint = node.Add<OutlineWaypoint>();
    // The box is 0.1 wide and a car's body 0.7, so they touch within 0.4 of each other, less than
    // the 0.5 between lanes. It is 1 deep so that it reaches up into the body.
    node.Add<BoxCollider>(Vec3(0.1f, 0.1f, 1)).onTriggerEnter.Add(waypoint, &OutlineWaypoint::OnTriggerEnter);
    return waypoint;
}

Node& BuildOutlineRoad(Node& root, const LotSize& size) {
    auto& road = root.Add<OutlineRoad>();
    // The points are in driving order, and both lists keep it, so equal indices mirror each other.
    // Points with x = 0 are made twice at the same place, one for each side.
    for (Vec2 point : TraceRightSide(size)) {
        road.outlineWaypointsLeft.push_back(AddWaypoint(root, {-point.x, point.y}));
        road.outlineWaypointsRight.push_back(AddWaypoint(root, point));
    }
    return root;
}

// Stars that fly apart and slow down quickly, with a single flash among them. Both are drawn on
// top, so the cars that collide do not hide them.
Node& BuildBump(Node& root) {
    AddParticles(root, "stars",
                 {.sprite = "board/star",
                  .burst = 6,
                  .life = {0.3f, 0.5f},
                  .size = {0.14f, 0.24f},
                  .growth = 0.5f,
                  .scatter = {3.5f, 3.5f, 0},
                  .drag = 5,
                  .spin = 500,
                  .colors = {SUN, SUN, Color::WHITE}})
        .onTop = true;
    AddParticles(root, "flash", {.sprite = "board/bang", .burst = 1, .life = Vec2(0.25f), .growth = 1.5f}).onTop = true;
    return root;
}

/// A cloud in two colours, with sparkles in it.
Template<> Puff(std::string name, Color first, Color second) {
    // The colours are captured by value, because the template runs long after this call has
    // returned.
    return {std::move(name), [=](Node& root) -> Node& {
                ParticleSettings settings{.sprite = "board/puff",
                                          .burst = 9,
                                          .life = {0.35f, 0.6f},
                                          .size = {0.25f, 0.4f},
                                          .growth = 1.4f,
                                          .scatter = {2.6f, 2.6f, 0},
                                          .drag = 5,
                                          .spin = 120,
                                          .colors = {first, second},
                                          .fadeFrom = 0.3f};
                AddParticles(root, "cloud", settings, Above(0.5f));
                // The sparkles reuse the cloud's settings and override a few, so the cloud has to
                // be added before these changes. Their scatter grows from 2.6 to 3.9, which
                // carries them out past the cloud.
                settings.sprite = "board/sparkle";
                settings.growth = 0.3f;
                settings.scatter *= 1.5f;
                settings.colors = {Color::WHITE, SUN};
                AddParticles(root, "sparkles", settings, Above(0.6f));
                return root;
            }};
}

} // namespace

// Only stores the builders; an object is built when its template is used. The outline road has one
// template per lot size, and each lambda keeps its own copy of i, since the loop variable is gone
// by then.
void AddBoardTemplates(UnpuzzleLevel& level) {
    level.m_EmptyRoad = {"EmptyRoad", BuildEmptyRoad};
    level.m_TemplateCar = {"Car", BuildCar};
    level.m_TemplateParkingBlock = {"ParkingBlock", BuildParkingBlock};
    level.m_TemplateRotator = {"Rotator", BuildRotator};
    level.m_TemplateHelicopter = HelicopterTemplate();
    for (size_t i = 0; i < LOT_SIZES.size(); ++i)
        level.m_TemplateOutlineEmptyRoad[i] = {
            "OutlineRoad", [i](Node& root) -> Node& { return BuildOutlineRoad(root, LOT_SIZES[i]); }};
}

// The parked and the revealed car share the puff and differ only in its two colours.
void AddEffectTemplates(UnpuzzleCarsController& rules) {
    rules.m_TemplateCarHitParticle = {"CarHit", BuildBump};
    rules.m_TemplateCarOutParticle = CarOutEffect();
    rules.m_TemplateParkingBlockParticle = Puff("CarParked", Color::Hex(0x9fd0ff), Color::WHITE);
    rules.m_TemplateCarRevealParticle = Puff("CarReveal", Color::Hex(0xf1dfba), Color::Hex(0xd9a066));
}

} // namespace Vorn
