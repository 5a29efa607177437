/*
 * Builds a small self-contained show: a street with one car driving laps, and a popup with two
 * buttons below it. The Demo component owns the motion and the paint, while the two build
 * functions hang the scenery and the popup under its node, so that destroying this node takes
 * everything along. It computes the car's place from the clock in every update and ends itself
 * once a game screen is showing.
 */
#include "scene/demo/DemoScene.h"

#include "core/audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/render/Models.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Time.h"
#include "scene/kit/Kit.h"
#include "ui/UIGroup.h"
#include "ui/effects/ConfettiGroup.h"

namespace Vorn {
namespace {

constexpr float STRAIGHT = 2;
constexpr float CORNER_RADIUS = 1.4f;
// One straight and one quarter circle: 2 + 1.4 * PI / 2 is about 4.2. A lap of four sides is about
// 16.8 long and takes some 6.5 seconds at this speed.
constexpr float SIDE = STRAIGHT + CORNER_RADIUS * PI / 2;
constexpr float SPEED = 2.6f;
constexpr Color PAINTS[] = {Kit::CORAL, Kit::BLUE, Kit::SUN, Kit::VIOLET, Kit::TEAL};

class Demo : public GameBehaviour {
public:
    // The index is raised before use, so the first press paints the car blue, and coral comes up
    // with the fifth.
    void Repaint() { car->SetMaterial({PAINTS[++m_Paint % std::size(PAINTS)]}); }

    Ref<MeshRenderer> car;

private:
    // A new profile is silent. Only the mixer is opened, so the player's switch stays as it is.
    void Start() override { GetAudioController().SetVolumeValue(Settings::AudioController::MIXER_SOUND, 0); }

    void Update() override {
        // Taken from the clock and not summed up per frame, so a slow frame cannot push the car
        // off its path.
        Drive(static_cast<float>(Time::Now()) * SPEED);
        if (UI().CountScreenShowing() > 0) {
            // Start changed the mixer for the demo alone, so the controller sets it again before
            // the demo goes.
            GetAudioController().SetAudioState();
            SetActive(false);
            GetNode().Destroy();
        }
    }

    /// Every side is the western one, turned by a number of right angles.
    void Drive(float distance) const {
        // At distance 3 the car is 1 past the straight, and 1 / 1.4 radians turns it by about 41
        // degrees. At distance 5 it is on the second side, 0.8 along its straight.
        const float along = Repeat(distance, SIDE);
        const Quat side = AngleAxis(90 * std::floor(distance / SIDE), Axis::UP);
        const Quat turn = AngleAxis(glm::degrees(std::max(along - STRAIGHT, 0.0f) / CORNER_RADIUS), Axis::UP);
        // The hub is the centre of the corner's circle. It slides along the straight with the car
        // and then stops, so the car swings round it. A side starts at (-2.4, 0, -1) and ends at
        // (-1, 0, 2.4), which is just where the next one starts after its quarter turn.
        const Vec3 hub(-STRAIGHT / 2, 0, std::min(along, STRAIGHT) - STRAIGHT / 2);
        car->GetNode().SetPosition(side * (hub + turn * Vec3(-CORNER_RADIUS, 0, 0)));
        car->GetNode().SetRotation(side * turn);
    }

    size_t m_Paint = 0;
};

void BuildStreet(Demo& demo) {
    Node& root = demo.GetNode();
    Node& eye = root.AddChild("camera");
    eye.SetEulerAngles({56, 0, 0});
    // Backing off along its own view keeps the camera aimed at the origin, the middle of the
    // block.
    eye.SetPosition(-34.0f * eye.Forward());
    eye.Add<Camera>().lensShift = {0, -0.13f};

    Models::AddChild(root, "block", "demo/block");
    const std::pair<std::string, Vec3> scenery[] = {
        {"house_red", {-0.6f, 0, 0.4f}}, {"blossom", {0.8f, 0, 0.6f}},     {"fountain", {0.6f, 0, -0.7f}},
        {"shop", {-0.2f, 0, 4.5f}},      {"house_blue", {-2.4f, 0, 4.6f}}, {"house_red", {2.1f, 0, 4.7f}},
        {"tree", {-3.7f, 0, 3.5f}},      {"tree", {3.7f, 0, 3.6f}},        {"blossom", {-3.1f, 0, -3.8f}},
        {"flowerbed", {3.9f, 0, 0}},     {"tree", {3.1f, 0, -3.8f}},       {"tree", {-4.4f, 0, 0.4f}}};
    for (const auto& [name, position] : scenery) {
        Node& piece = Models::AddChild(root, name, "themes/town/" + name);
        piece.SetPosition(position);
        piece.SetLocalScale(1.4f);
    }

    demo.car = Models::Attach(root.AddChild("car"), "cars/hatchback");
    demo.car->GetNode().SetLocalScale(1.2f);
    Node& arrow = demo.car->GetNode().AddChild("arrow");
    // Measured from the top of the mesh, so the arrow lies just above the roof instead of sinking
    // into it.
    arrow.SetLocalPosition({0, Models::Get("cars/hatchback").mesh->boundsMax.y + 0.02f, -0.15f});
    arrow.SetLocalEulerAngles({90, 0, 0});
    arrow.Add<SpriteRenderer>().Show("board/arrow_r", 0.74f);
}

void BuildWelcome(Demo& demo) {
    const Kit::Dialog panel(Kit::MakeCanvas(demo.GetNode(), "canvas", -1).Group("popup"), "Zoomjam");
    panel.backdrop.Hidden();
    // Both anchors share one point low on the canvas, which leaves the street above in view.
    panel.mainPanel.GetNode().Parent()->Get<RectTransform>()->SetAnchors({0.5f, 0.17f}, {0.5f, 0.17f});
    panel.Paragraph(
        "txtWelcome",
        "Every car follows its <color=#e2483a>arrow</color>. Clear the streets to earn <sprite=icons/coin>");
    const Kit::Element buttons = panel.Row();
    const Kit::Element paint = buttons.Button("btnPaint", "Paint", Kit::Violet).Icon("icons/paint").Width(370);
    const Kit::Element party =
        buttons.Button("btnParty", "Party").Icon("icons/star").Width(370).Sound(Kit::Click::Play);
    party.Shiny();
    paint.Get<Button>().onClick.Add(demo, &Demo::Repaint);
    party.Get<Button>().onClick.Add(demo, [] { Pool::Get<ConfettiGroup>().ShowConfetti(); });
}

} // namespace

void BuildDemoScene(Node& parent) {
    Demo& demo = parent.AddChild("demo").Add<Demo>();
    // Update uses the car without a test, so this must have run before the first frame.
    BuildStreet(demo);
    BuildWelcome(demo);
}

} // namespace Vorn
