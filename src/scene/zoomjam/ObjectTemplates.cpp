/*
 * Builds the road board's objects other than vehicles, from obstacles to the helicopter. Where an
 * object has a game component, it sits on the root, and its references are wired to the models,
 * signs and effects built below. Colliders are added last, once the body is in place.
 * AddObjectTemplates stores the builders in the config as named templates.
 */
#include "scene/zoomjam/ObjectTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/Text3D.h"
#include "scene/zoomjam/BoardPieces.h"
#include "scene/zoomjam/Colliders.h"
#include "scene/zoomjam/EffectTemplates.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/objects/Helicopter.h"
#include "zoomjam/objects/Obstacle.h"
#include "zoomjam/objects/Pedestrian.h"
#include "zoomjam/objects/RescueFinishPoint.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"

namespace Vorn {
namespace {

using namespace Board;
using namespace Zoomjam;

// The barrier's glows take their colour from these two materials as well, so a lamp and its halo
// keep matching.
constexpr Material GREEN_LAMP{Color::Hex(0x35f07a), 0.8f};
constexpr Material RED_LAMP{Color::Hex(0xff3b30), 0.8f};

/// A number on a plate, which the text carries so that both are switched together.
Text3D& AddCountdown(Node& parent, std::string name, Sprite plate, float width, Vec3 position) {
    auto& text = AddNode(parent, std::move(name), position).Add<Text3D>();
    text.size = 0.54f;
    text.maxWidth = width * 0.76f;
    text.facesCamera = text.onTop = true;
    // One above SIGNS, the order that AddSign gives the plate, so the digits are drawn over it.
    text.order = SIGNS + 1;
    text.SetStyle({.thickness = 0.03f, .outline = 0.07f, .outlineColor = Color::Hex(0x23304a)});
    AddSign(text.GetNode(), "plate", plate, width, Vec3(0));
    return text;
}

/// Seen from above, a figure is only a hat. This tips it away from the player, whichever way its parent turns.
class LeanBack : public Component {
    void LateUpdate() override {
        // Read from the right: the figure is stood up, turned with its parent, then tipped 17
        // degrees about the world's x axis. With the tip last, it leans the same way whatever the
        // parent's yaw. This sets the world rotation anew on every update, so a rotation given to
        // the node elsewhere is overwritten. The node needs a parent.
        GetNode().SetRotation(Euler({17, 0, 0}) * GetNode().Parent()->Rotation() * Standing());
    }
};

Obstacle& BuildObstacle(Node& root) {
    auto& obstacle = root.Add<Obstacle>();
    // An obstacle always faces left, which this turn undoes.
    AddModel(root, "body", "objects/obstacle", 90).SetLocalScale(1.1f);
    // The trigger hangs on the root, not on the body, so the body's scale of 1.1 does not enlarge
    // it.
    AddObstacleCollider(obstacle);
    return obstacle;
}

// Returns the pillar, and hands out its boom and lamp through bar and light. The glows are
// appended to the barrier's lists, so the order of calls fixes their index: BuildBarrier must add
// the first pillar first, because it looks up that pillar's glows at 0.
Node& AddPillar(Barrier& barrier, Node& body, float yaw, Ref<Node>& bar, Ref<MeshRenderer>& light) {
    Node& pillar = Models::AddChild(body, "pillar", "objects/barrier_pillar");
    pillar.SetLocalEulerAngles({0, yaw, 0});
    bar = Models::AddChild(pillar, "bar", "objects/barrier_boom");
    light = Models::Part(pillar, "lamp").Get<MeshRenderer>();
    barrier.lightGlowOpen.emplace_back(AddGlow(pillar, "glowOpen", GREEN_LAMP.color, {0, 0.6f, 0}, 1));
    barrier.lightGlowClose.emplace_back(AddGlow(pillar, "glowClose", RED_LAMP.color, {0, 0.6f, 0}, 2));
    return pillar;
}

Barrier& BuildBarrier(Node& root) {
    auto& barrier = root.Add<Barrier>();
    Node& body = root.AddChild("body");
    body.SetLocalRotation(Standing(90));
    barrier.firstPillar = AddPillar(barrier, body, 180, barrier.firstBar, barrier.firstLight);
    barrier.secondPillar = AddPillar(barrier, body, 0, barrier.secondBar, barrier.secondLight);
    // On a narrow road the booms overlap, and the thinner slides into the other.
    barrier.secondBar->SetLocalScale({1, 0.95f, 0.85f});
    barrier.matLightGreen = GREEN_LAMP;
    barrier.matLightRed = RED_LAMP;

    // Each countdown hangs on the glow of its state, beyond the first pillar.
    const Vec3 beside{-0.56f, -0.3f, 0};
    // The offset counts from the glow, which sits 0.6 up the pillar, so the text is centred 0.3
    // up.
    barrier.txtCountdownGo =
        AddCountdown(barrier.lightGlowOpen[0]->GetNode(), "txtCountdownGo", "board/plate_go", 1, beside);
    barrier.txtCountdownStop =
        AddCountdown(barrier.lightGlowClose[0]->GetNode(), "txtCountdownStop", "board/plate_stop", 1, beside);
    AddBarrierCollider(barrier);
    return barrier;
}

Pedestrian& BuildPedestrian(Node& root) {
    auto& pedestrian = root.Add<Pedestrian>();
    Node& body = AddModel(root, "body", "objects/pedestrian");
    body.SetLocalScale(1.6f);
    body.Add<LeanBack>();
    // The halo hangs on the root, not on the body, so it stays flat on the road while the figure
    // leans.
    AddSprite(root, "halo", "board/walker_halo", 0.86f, Above(0.09f)).order = MARKS;
    pedestrian.animator = body.Add<Animator>("pedestrian");
    pedestrian.smoke = AddSmoke(root, Above(0.6f));
    pedestrian.smoke->GetNode().SetActive(false);
    AddPedestrianCollider(pedestrian);
    return pedestrian;
}

Train& BuildTrain(Node& root) {
    auto& train = root.Add<Train>();
    AddModel(root, "body", "objects/train");
    // Puffs are set per unit travelled, not per second, so a train that stands still leaves none.
    // They rise half a cell behind the centre of the front cell.
    AddParticles(root, "steam",
                 {.sprite = "board/puff",
                  .perUnit = 2.2f,
                  .life = {0.7f, 1},
                  .size = {0.3f, 0.45f},
                  .growth = 2.2f,
                  .velocity = Above(1.2f),
                  .scatter = {0.4f, 0.4f, 0},
                  .spin = 90,
                  .fadeFrom = 0.2f},
                 Above(1.1f, {0, -0.5f}));
    AddTrainCollider(train);
    return train;
}

// A side of -1 or 1 puts the lamp at x = -0.18 or 0.18. The green and the red lamp of one side
// share the same spot, so they are to be shown one at a time.
Node& AddSignalLamp(Node& root, std::string name, float side, const Material& lamp) {
    Node& node = AddModel(root, std::move(name), "objects/signal_lamp");
    node.SetLocalPosition(Above(0.47f, {side * 0.18f, -0.09f}));
    node.Get<MeshRenderer>()->SetMaterial(lamp);
    return node;
}

TrainNoticeBoard& BuildNoticeBoard(Node& root) {
    auto& board = root.Add<TrainNoticeBoard>();
    board.model = AddModel(root, "model", "objects/crossing_board");
    board.greenLightLeft = AddSignalLamp(root, "greenLightLeft", -1, GREEN_LAMP);
    board.redLightLeft = AddSignalLamp(root, "redLightLeft", -1, RED_LAMP);
    board.greenLightRight = AddSignalLamp(root, "greenLightRight", 1, GREEN_LAMP);
    board.redLightRight = AddSignalLamp(root, "redLightRight", 1, RED_LAMP);
    // Both countdowns share one place below this node, so it can hide the pair while greenTimer
    // and redTimer choose between them.
    board.timer = AddNode(root, "timer", Above(1.6f));
    board.greenTimer = board.timer->AddChild("greenTimer");
    board.redTimer = board.timer->AddChild("redTimer");
    board.txtGreenTimer = AddCountdown(*board.greenTimer, "txtGreenTimer", "board/disc_go", 1, Vec3(0));
    board.txtRedTimer = AddCountdown(*board.redTimer, "txtRedTimer", "board/disc_stop", 1, Vec3(0));
    return board;
}

RescueFinishPoint& BuildFinishPoint(Node& root) {
    auto& goal = root.Add<RescueFinishPoint>();
    goal.finishPoint = root.AddChild("finishPoint");
    // The goal is set a little above the road; its marking belongs on it.
    AddModel(*goal.finishPoint, "marking", "road/goal").SetLocalPosition(Above(-0.1f));
    // The pin has a node of its own, so it can be moved or hidden without the marking.
    goal.marker = AddNode(root, "marker", Above(0.6f));
    AddSign(*goal.marker, "pin", "board/goal_pin", 0.56f, Vec3(0));
    return goal;
}

Node& BuildVictim(Node& root) {
    AddModel(root, "body", "objects/victim").SetLocalScale(1.1f);
    AddSign(root, "help", "board/help", 0.42f, Above(0.9f, {0.34f, 0}));
    root.Add<Animator>("victim");
    return root;
}

Node& BuildBurningHouse(Node& root) {
    AddModel(root, "body", "objects/burning_house").SetLocalScale(1.05f);
    // Beneath the arrows of the vehicles that they drift over.
    AddSmoke(root, Above(0.75f, {0, 0.3f})).order = TRAILS;
    AddFire(root, Above(0.85f, {0, -0.05f})).order = TRAILS;
    return root;
}

Node& BuildHelicopter(Node& root) {
    Node& rotor = Models::Part(AddModel(root, "body", "objects/helicopter", 60), "rotor");
    // The quarter turn lays the sprite flat in the rotor's plane. As a child of the rotor, it
    // turns with the fan.
    AddSprite(rotor, "blur", "board/rotor_blur", 2.35f, Vec3(0)).GetNode().SetLocalEulerAngles({90, 0, 0});
    root.Add<Helicopter>().m_HelicopterFan = rotor;
    return root;
}

} // namespace

Template<> HelicopterTemplate() {
    return {"Helicopter", BuildHelicopter};
}

void AddObjectTemplates(ZoomjamLevelConfig& config) {
    config.templateObstacle = {"Obstacle", BuildObstacle};
    config.templateBarrier = {"Barrier", BuildBarrier};
    config.templatePedestrian = {"Pedestrian", BuildPedestrian};
    config.templateTrain = {"Train", BuildTrain};
    config.templateNoticeBoard = {"NoticeBoard", BuildNoticeBoard};
    config.templateFinishPoint = {"FinishPoint", BuildFinishPoint};
    config.templateVictim = {"Victim", BuildVictim};
    config.templateBurningHouse = {"BurningHouse", BuildBurningHouse};
    config.templateHelicopter = HelicopterTemplate();
}

} // namespace Vorn
