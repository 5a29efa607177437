/*
 * Checks the life of nodes, components, routines, pools and globals in a World. Probe components
 * write their callbacks to a shared list, World::Advance moves time on, and the tests compare the
 * list with the expected order. Calls hands the list over and empties it, so a check sees just
 * what happened since the one before.
 */
#include "engine/base/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// Writes down its callbacks, and runs a hook in the one that a test names.
struct Probe : Component {
    Probe(std::vector<std::string>& calls, std::string hookAt = {}, std::function<void(Probe&)> hook = {})
        : calls(calls), hookAt(std::move(hookAt)), hook(std::move(hook)) {}

    void Note(const std::string& call) {
        calls.push_back(GetNode().Name() + '.' + call);
        // The call is noted before the hook runs, so it is on the list even if the hook throws or
        // destroys the node.
        if (call == hookAt)
            hook(*this);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::vector<std::string>& calls;
    std::string hookAt;
    std::function<void(Probe&)> hook;
};

struct SceneTest : testing::Test {
    std::vector<std::string> Calls() { return std::exchange(calls, {}); }
    // One slice is the longest step that is not split, so this is exactly one frame.
    void Frame() { world.Advance(World::MAX_SLICE); }

    Routine Inner() {
        co_await Wait::Seconds(0.25);
        calls.push_back("inner");
    }

    Routine Outer() {
        calls.push_back("begin");
        // The outer routine goes on only when the inner one has finished, so "inner" comes before
        // "end".
        co_await Inner();
        co_await Wait::EndOfFrame();
        calls.push_back("end");
        co_await Wait::RealSeconds(10);
        throw std::runtime_error("failed");
    }

    // Has to stay above the world: members are destroyed in reverse order, and probes that are
    // still alive may write to the list while the world goes down.
    std::vector<std::string> calls;
    World world;
    Node& root = world.Root();
};

TEST_F(SceneTest, ComponentsWakeWhenFirstActiveAndStartBeforeTheirFirstFrame) {
    root.AddChild("a").Add<Probe>(calls);
    Node& b = root.AddChild("b", false);
    b.Add<Probe>(calls);
    EXPECT_THAT(Calls(), ElementsAre());

    world.Begin();
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));

    // Waking, enabling and disabling happen inside SetActive, in the order of the calls, while
    // Start waits for the next frame.
    b.SetActive(true);
    root.Child(0).SetActive(false);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("b.Awake", "b.OnEnable", "a.OnDisable", "b.Start", "b.Update"));
}

TEST_F(SceneTest, ANodeThatSwitchesItselfOffWhileWakingHoldsBackItsChildren) {
    Node& gate = root.AddChild("gate");
    gate.Add<Probe>(calls, "Awake", [](Probe& self) { self.GetNode().SetActive(false); });
    gate.AddChild("child").Add<Probe>(calls);
    world.Begin();
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("gate.Awake"));

    // The gate has woken already, so it is just enabled this time. The child, held back until now,
    // wakes for the first time.
    gate.SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("gate.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndMayChainFromCallbacks) {
    const Ref<Node> a = root.AddChild("a"), b = root.AddChild("b");
    const Ref<Probe> child = b->AddChild("child").Add<Probe>(calls);
    // The hook destroys the child as a component, through its node and through its parent, and
    // destroys a once more. The callbacks must still come once per component.
    a->Add<Probe>(calls, "OnDestroy", [&](Probe&) {
        child->DestroyComponent();
        child->GetNode().Destroy();
        b->Destroy();
        a->Destroy();
    });
    world.Begin();
    Frame();
    Calls();

    a->Destroy();
    // Destroy only marks the node. The reference holds until the end of the frame, and the node
    // still gets its Update.
    EXPECT_TRUE(a);
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.Update", "child.Update", "a.OnDisable", "a.OnDestroy", "child.OnDisable",
                                     "child.OnDestroy"));
    // References to destroyed objects turn false, and using one throws.
    EXPECT_FALSE(a || b || child);
    EXPECT_THROW(a->Name(), std::logic_error);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    root.AddChild("a").Add<Probe>(calls, "Update", [](Probe&) { throw std::runtime_error("failed"); });
    root.AddChild("b").Add<Probe>(calls);
    world.Begin();
    // Listening starts after Begin, and the list is emptied next, so the waking calls do not show
    // up below.
    Log::Listen(root, [&](LogLevel, std::string_view message) { calls.emplace_back(message); });
    Calls();
    Frame();
    EXPECT_THAT(Calls(), ElementsAre("a.Start", "b.Start", "a.Update", "failed", "b.Update"));
}

TEST_F(SceneTest, LongFramesAreSlicedAndAStallMovesOnlyRealTime) {
    world.Advance(0.1);
    // A tenth of a second is cut into six slices, and each counts as a frame.
    EXPECT_EQ(Time::FrameCount(), 6);
    world.Advance(3600);
    // Of the 3600 seconds, game time takes at most MAX_ADVANCE, while real time takes them all.
    EXPECT_NEAR(Time::Now(), 0.1 + World::MAX_ADVANCE, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 3600.1, 1e-6);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& parent = root.AddChild("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    Node& child = parent.AddChild("child");
    child.SetLocalPosition(Axis::FORWARD);
    // Forward (0, 0, 1) is doubled by the scale and turned by 90 degrees to (2, 0, 0); adding (1,
    // 2, 3) gives (3, 2, 3).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5);

    child.SetParent(root);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5);
    EXPECT_LT(glm::distance(child.Forward(), Axis::RIGHT), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    // The child hangs below the root, so this would close a loop.
    EXPECT_THROW(root.SetParent(child), std::logic_error);
}

TEST_F(SceneTest, EulerAnglesSurviveARoundTrip) {
    // At a pitch of 90 or 270 degrees yaw and roll turn about the same axis, so many pairs
    // describe one pose. The roll has to come back as 0 there.
    for (Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 5, 181), Vec3(90, 40, 0), Vec3(270, 40, 0)})
        EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.01);
}

TEST_F(SceneTest, RoutinesNestWaitAndReportTheirFailure) {
    world.Begin();
    Log::Listen(root, [&](LogLevel, std::string_view message) { calls.emplace_back(message); });
    const RoutineHandle handle = Routines::Start(root, Outer());
    world.Advance(0.2);
    EXPECT_THAT(Calls(), ElementsAre("begin"));
    // This completes the 0.25 seconds. The wait for the end of the frame ends within the same
    // call.
    world.Advance(0.05);
    EXPECT_THAT(Calls(), ElementsAre("inner", "end"));
    // The last wait counts real time, so 20 seconds exceed its 10 even though game time is capped.
    world.Advance(20);
    EXPECT_THAT(Calls(), ElementsAre("failed"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, RoutinesEndWithTheirOwnerOrWhenItsNodeIsSwitchedOff) {
    world.Begin();
    Node& doomed = root.AddChild("doomed");
    Routines::Start(doomed, Inner());
    doomed.Destroy();
    auto& component = root.AddChild("switched").Add<Component>();
    component.StartRoutine(Inner());
    component.GetNode().SetActive(false);
    // Switching on again does not revive the routine. Had it survived, "inner" would appear within
    // the 0.5 seconds.
    component.GetNode().SetActive(true);
    world.Advance(0.5);
    EXPECT_THAT(Calls(), ElementsAre());
}

TEST_F(SceneTest, APoolReusesIdleInstancesAndSkipsDestroyedOnes) {
    world.Begin();
    ObjectPool<Probe> pool({"item", [&](Node& node) -> Probe& { return node.Add<Probe>(calls); }});
    const Ref<Probe> first = pool.Spawn(root);
    pool.Recycle(*first);
    // Recycling twice must store the instance once, or the second Spawn below would hand it out
    // again while it is in use.
    pool.Recycle(*first);
    EXPECT_EQ(&pool.Spawn(root), first.Get());
    EXPECT_NE(&pool.Spawn(root), first.Get());

    pool.Recycle(*first);
    first->GetNode().Destroy();
    // No frame has passed, so the destroyed instance still occupies its address and a new one
    // cannot be mistaken for it.
    EXPECT_NE(&pool.Spawn(root), first.Get());
}

TEST(WorldTest, ASecondWorldStartsWithFreshGlobals) {
    for (int run = 0; run < 2; ++run) {
        World world;
        // Globals belong to the world, so the value pushed in the first run is gone in the second.
        EXPECT_EQ(Global<std::vector<int>>().size(), 0u);
        Global<std::vector<int>>().push_back(run);
    }
}

} // namespace
} // namespace Engine
