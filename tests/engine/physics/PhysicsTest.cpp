/*
 * Steps a small world by hand and checks which trigger contacts and ray hits come out of it. Box
 * makes a node with a collider whose enter and exit handlers append its name to calls, so the
 * order in calls is the order in which Advance reported the events. The ray test needs no Advance.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct PhysicsTest : testing::Test {
    PhysicsTest() { world.Begin(); }

    BoxCollider& Box(std::string name, Vec3 position, Vec3 size) {
        Node& node = world.Root().AddChild(name);
        node.SetPosition(position);
        auto& collider = node.Add<BoxCollider>(size);
        collider.onTriggerEnter.Add(node, [this, name](BoxCollider&) { calls.push_back(name + " enter"); });
        collider.onTriggerExit.Add(node, [this, name](BoxCollider&) { calls.push_back(name + " exit"); });
        return collider;
    }

    // Declared before world and so destroyed after it: the handlers write here for as long as the
    // world lives.
    std::vector<std::string> calls;
    World world;
};

TEST_F(PhysicsTest, AThinTriggerIsNeverSkippedAtTenCellsASecond) {
    for (int rate = 10; rate <= 144; ++rate) {
        // The gate spans x 3.32 to 3.42 and the car is 0.1 wide, so they touch only while the
        // car's centre is between 3.27 and 3.47. At rate 10 the frames end at 3 and 4, and neither
        // position touches.
        Box("gate", {3.37f, 0, 0}, {0.1f, 1, 1});
        Tweens::Move(Box("car", {}, Vec3(0.1f)).GetNode(), {10, 0, 0}, 1).SetEase(Ease::Linear);
        for (int frame = 0; frame < rate; ++frame)
            world.Advance(1.0 / rate);
        ASSERT_THAT(std::exchange(calls, {}), ElementsAre("car enter", "gate enter", "car exit", "gate exit")) << rate;
        world.Root().DestroyChildren();
        world.Advance(0);
    }
}

TEST_F(PhysicsTest, ATurnedBoxTouchesOnlyWithItsRealCorners) {
    Box("square", {}, Vec3(1));
    Node& diamond = Box("diamond", {1, 1, 0}, Vec3(1)).GetNode();
    diamond.SetEulerAngles({0, 0, 45});
    world.Advance(0);
    // The upright bounds overlap, as the diamond's begin at 1 - 0.71 = 0.29. Along the diagonal,
    // though, its face is 0.91 from the origin and the square's corner only 0.71.
    EXPECT_THAT(calls, ElementsAre());
    // The left corner is now at 1.2 - 0.71 = 0.49, just inside the square's edge at 0.5.
    diamond.SetPosition({1.2f, 0, 0});
    world.Advance(0);
    EXPECT_THAT(calls, ElementsAre("diamond enter", "square enter"));
}

TEST_F(PhysicsTest, AColliderDestroyedByItsContactLeavesWithoutAnExit) {
    BoxCollider& a = Box("a", {}, Vec3(1));
    Box("b", {}, Vec3(1));
    // b is destroyed while its contact is being reported, and its own enter is still expected.
    a.onTriggerEnter.Add(a, [](BoxCollider& other) { other.GetNode().Destroy(); });
    world.Advance(0);
    a.GetNode().SetPosition({5, 0, 0});
    world.Advance(0);
    EXPECT_THAT(calls, ElementsAre("a enter", "b enter"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestRunningCollider) {
    // Added before the nearer box, so taking the first hit in order of adding would fail.
    BoxCollider& back = Box("back", {0, 0, 5}, Vec3(1));
    BoxCollider& front = Box("front", {0, 0, 2}, Vec3(1));
    Box("behind", {0, 0, -2}, Vec3(1));
    const Ray ray{{0.4f, 0, 0}, Axis::FORWARD};
    EXPECT_EQ(Physics::Raycast(ray)->point, Vec3(0.4f, 0, 1.5f));
    front.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &back);
    EXPECT_FALSE(Physics::Raycast({{0.6f, 0, 0}, Axis::FORWARD}));
}

} // namespace
} // namespace Engine
