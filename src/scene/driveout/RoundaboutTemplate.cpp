/*
 * Builds the roundabout level out of code: a ring of waypoints with a car on each, and exits with
 * their own roads and queues of waiting cars. The waypoints are placed first, because an exit
 * takes its direction from the waypoint that it is linked to. Ring cars and waiting cars come from
 * the same function and differ in their parent, their place number and whether they start switched
 * on. Within an exit, z runs outwards along the road and x picks the lane.
 */
#include "scene/driveout/RoundaboutTemplate.h"

#include "core/config/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Models.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/CarAnimation.h"
#include "modes/driveout/CarLook.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/Waypoint.h"

#include <fmt/core.h>

namespace Vorn {
namespace {

using namespace DriveOut;

constexpr int WAYPOINT_COUNT = 12;
/// The first level's three come first, in the order that keeps the turns between its taps short.
constexpr int EXIT_WAYPOINTS[] = {2, 9, 4, 0, 6, 8, 10};
/// How far a road's two lanes lie from its middle.
constexpr float LANE = 0.8f;

Node& AddPoint(Node& parent, std::string name, Vec3 position) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(position);
    return node;
}

// The sprite may stay empty, as it does for the symbols, which are only given a place and a size
// here.
SpriteRenderer& AddSprite(Node& parent, std::string name, Vec3 position, Vec2 size, Sprite sprite = {}) {
    auto& renderer = AddPoint(parent, std::move(name), position).Add<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    return renderer;
}

CarMsg& BuildBubble(Node& car) {
    auto& message = AddPoint(car, "carMsg", {0, 1, 0}).Add<CarMsg>();
    message.SetActive(false);
    message.spriteRenderer = AddSprite(message.GetNode(), "bubble", {0, 1.1f, 0}, {1.6f, 1.92f}, "roundabout/bubble");
    message.symbol = AddSprite(message.GetNode(), "symbol", {0, 1.26f, 0}, Vec2(1.05f));
    // Both ignore depth so that no scenery hides them, and the orders below then keep the symbol
    // in front of its bubble.
    message.spriteRenderer->onTop = message.symbol->onTop = true;
    message.spriteRenderer->order = 2;
    message.symbol->order = 3;
    return message;
}

// The skin is passed in because its mesh and symbol belong inside the animated model. Whatever the
// animator does to the model moves both, while the helper point and the hit particles stay outside
// it.
CarAnimation& BuildBody(Node& node, CarSkin& skin) {
    auto& animation = node.Add<CarAnimation>();
    animation.m_AnimationHelper = AddPoint(node, "animationHelper", {0, 0, -0.7f});
    animation.m_Model = node.AddChild("model");
    animation.m_Model->SetLocalScale({1.3f, 1.25f, 1.1f});

    Node& body = animation.m_Model->AddChild("body");
    skin.m_MeshRenderer = Models::Attach(body, "cars/hatchback");
    skin.m_Symbol = AddSprite(body, "symbol", {0, 0.7f, -0.2f}, Vec2(0.7f));
    skin.m_Symbol->facesCamera = skin.m_Symbol->onTop = true;
    animation.m_Animator = animation.m_Model->Add<Animator>("roundabout_car");

    animation.m_CarHitParticle = AddPoint(node, "carHitParticle", {0, 0.5f, -0.9f}).Add<ParticleSystem>();
    animation.m_CarHitParticle->GetNode().SetActive(false);
    animation.m_CarHitParticle->settings = {.sprite = "board/sparkle",
                                            .burst = 8,
                                            .life = {0.25f, 0.45f},
                                            .scatter = {3, 2, 3},
                                            .colors = {Color::Hex(0xffc531), Color::WHITE}};
    return animation;
}

Car& BuildCar(Node& node, int place) {
    auto& car = node.Add<Car>();
    // For a car on the ring this is the index of its waypoint, and for a waiting car its slot in
    // the queue.
    car.curPosId = place;
    // Must exist before the body is built, which fills in its renderers.
    car.m_CarSkin = node.Add<CarSkin>();
    car.m_CarAnimation = BuildBody(node.AddChild("carAnimation"), *car.m_CarSkin);
    car.m_CarMsg = BuildBubble(node);
    // The centre lies at half the box's height, so the box stands on the road.
    node.Add<BoxCollider>(Vec3(1.7f, 1, 2), Vec3(0, 0.5f, 0), false).onTap.Add(car, &Car::OnClick);
    return car;
}

/// The node looks down the road from the roundabout's centre.
EntranceAndExit& BuildExit(Node& node, Waypoint& link) {
    auto& exit = node.Add<EntranceAndExit>();
    // The waypoint's position serves as a direction, which holds because the roundabout's centre
    // is the origin. An unplaced waypoint at zero would give no direction at all.
    node.SetRotation(LookRotation(link.GetNode().Position()));
    exit.linkWaypoint = link;
    exit.roadDisplay = Models::AddChild(node, "roadDisplay", "roundabout/exit");
    exit.exitRoadSpriteRenderer = AddSprite(node, "exitRoad", {-0.3f, -0.01f, 12}, {3, 18}, "roundabout/exit_lane");
    // The lane is drawn before the symbol, which has order -1 and so stays visible on it.
    exit.exitRoadSpriteRenderer->order = -2;
    exit.exitRoadSpriteRenderer->GetNode().SetLocalEulerAngles({90, 0, 0});
    exit.exitSymbol = AddSprite(node, "exitSymbol", {-LANE, -0.005f, 6.4f}, Vec2(1.25f));
    exit.exitSymbol->order = -1;
    // Set in world space, unlike the lane's angles, so the symbol lies flat but reads the same way
    // up at every exit, whichever way its road runs.
    exit.exitSymbol->GetNode().SetEulerAngles({90, 0, 0});

    exit.turnPointEntrance = AddPoint(node, "turnPointEntrance", {LANE * 0.9f, 0, 4.6f});
    exit.turnPointExit = AddPoint(node, "turnPointExit", {-LANE * 0.9f, 0, 4.7f});
    // Cars leave on the negative x side and queue on the positive one, so the two streams never
    // share a lane.
    for (float distance : {7.f, 12.f, 22.f})
        exit.m_WaypointMoveOut.push_back(AddPoint(node, "waypointMoveOut", {-LANE, 0, distance}));
    for (int slot = 0; slot < DriveOutLevel::MAX_ADDITIONAL_CAR_PER_LANE; ++slot) {
        // The queue stretches outwards: slot 0 waits at 6.7, slot 1 at 8.9 and slot 2, if there is
        // one, at 11.1.
        exit.m_WaypointMoveIn.push_back(AddPoint(node, "waypointMoveIn", {LANE, 0, 6.7f + 2.2f * slot}));
        exit.carsWaitLine.push_back(BuildCar(node.AddChild(fmt::format("car{}_{}", link.index, slot), false), slot));
    }
    // These come last, once the node is turned and the points and waiting cars are all in their
    // lists.
    exit.GetWaypointMoveInPos();
    exit.GetWaypointMoveOutPos();
    exit.SetCarInLinePos();
    return exit;
}

} // namespace

DriveOutLevel& BuildRoundabout(Node& root) {
    auto& level = root.Add<DriveOutLevel>();
    auto& rules = root.Add<CarsController>();
    level.carsController = rules;
    rules.carHolder = root.AddChild("carHolder");
    rules.disabledCarHolder = root.AddChild("disabledCarHolder");
    for (int i = 0; i < WAYPOINT_COUNT; ++i) {
        level.circleWaypoints.push_back(root.AddChild("waypoint").Add<Waypoint>());
        level.circleWaypoints.back()->index = i;
        // Car and waypoint share the index, so the ring starts full, with twelve cars on twelve
        // places.
        rules.cars.push_back(BuildCar(rules.carHolder->AddChild(fmt::format("car{}", i)), i));
    }
    // Both calls that deal with waypoint positions come before the exits, which are aimed by those
    // positions as they are built.
    level.SetCircleWaypointsPos();
    GameAccess::GetDriveOutConfig().GetWaypointPos(level);
    // The exits start switched off, and their order in the level follows this list and not the
    // ring: the first is at waypoint 2, the second at 9.
    for (int index : EXIT_WAYPOINTS)
        level.entranceAndExits.push_back(BuildExit(root.AddChild("exit", false), *level.circleWaypoints[index]));
    return level;
}

} // namespace Vorn
