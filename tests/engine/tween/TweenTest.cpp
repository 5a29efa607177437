/*
 * Runs tweens on a real scene world in fixed steps of a sixtieth of a second and compares the
 * node's position, scale or rotation with values worked out by hand. The fixture owns the world,
 * one node and a list of names, and the callbacks made by Note append to that list, so a test can
 * check both which callbacks ran and in what order. A tween moves on only when the world is
 * advanced, so whatever is set up between two calls of Run takes effect at one known moment.
 */
#include "engine/platform/host/ScriptedPlatform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

// The order of the fields matters: node is bound to a child of world, so world has to be built
// first. The list stands before both and is therefore destroyed last, after the world that holds
// the callbacks pointing to it.
struct TweenTest : testing::Test {
    TweenTest() { world.Begin(); }

    // Converts the time to whole frames, so 0.25 s is 15 frames and 0.1 s is 6. Rounding keeps a
    // product that lands just under a whole number from losing a frame.
    void Run(double seconds) {
        for (int frame = RoundToInt(seconds * 60); frame > 0; --frame)
            world.Advance(1.0 / 60);
    }

    Action Note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    float X() const { return node.LocalPosition().x; }

    std::vector<std::string> calls;
    World world;
    Node& node = world.Root().AddChild("node");
};

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    // The loop takes InOutBounce as the last curve, so a curve added after it in the enum would
    // not be tested. A step of 0.001 may change the value by 0.05 at most, which a jump would
    // exceed.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(index), step / 1000.f), Evaluate(Ease(index), (step + 1) / 1000.f), 0.05)
                << index;
    EXPECT_EQ(ParseEase("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(ParseEase("InOut"), std::nullopt);
}

TEST_F(TweenTest, RunsAfterItsDelayWithTheDefaultEaseAndEndsExactly) {
    const Tween tween = Tweens::LocalMoveX(node, 8, 1).SetDelay(0.5f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The node is moved after the tween was made but before its delay is over, so the start must
    // be read when the motion begins. Halfway, the result is 4 + (8 - 4) * 0.75 = 7; a start read
    // at creation would give 6, and so would a linear ease.
    node.SetLocalPosition({4, 0, 0});
    Run(1);
    EXPECT_NEAR(X(), 7, 1e-4);
    Run(0.5);
    // The end is compared without a tolerance: the last frame must set the target itself and not a
    // sum with rounding errors.
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(calls, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, LoopsRestartBounceOrAddUp) {
    for (auto [type, midway, end] :
         {std::tuple{LoopType::Restart, 1.f, 4.f}, {LoopType::Yoyo, 3.f, 0.f}, {LoopType::Incremental, 5.f, 8.f}}) {
        // Each pass starts from zero again. After 1.25 s the second loop is a quarter done:
        // Restart is at 1, Yoyo on its way back at 4 - 1 = 3, and Incremental at 4 + 1 = 5. The
        // next second passes the end at 2 s, so no tween is left for the next pass.
        node.SetLocalPosition({});
        Tweens::LocalMoveX(node, 4, 1).SetEase(Ease::Linear).SetLoops(2, type);
        Run(1.25);
        EXPECT_NEAR(X(), midway, 1e-4);
        Run(1);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, ASequenceOrdersItsPiecesAndReplaysThemEachLoop) {
    // Join starts the scale together with the first move, and as it lasts 1 s, the interval runs
    // from 1 to 1.5 s and the second move from 1.5 to 2 s. At 0.25 s x is halfway to 2, and at
    // 1.75 s halfway from 2 to 6. The second loop must give the same numbers, so it has to start
    // from 0 again and not from 6.
    Tweens::NewSequence(node)
        .AppendCallback(Note("first"))
        .Append(Tweens::LocalMoveX(node, 2, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(node, 3, 1))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveX(node, 6, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("last"))
        .InsertCallback(0.25f, Note("inserted"))
        .SetLoops(2);
    for (int loop = 0; loop < 2; ++loop) {
        Run(0.25);
        EXPECT_NEAR(X(), 1, 1e-4);
        Run(1.5);
        EXPECT_NEAR(X(), 4, 1e-4);
        EXPECT_EQ(node.LocalScale(), Vec3(3));
        Run(0.25);
    }
    EXPECT_THAT(calls, ElementsAre("first", "inserted", "last", "first", "inserted", "last"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, IdsPausePlayAndKillButTheEmptyIdMatchesNothing) {
    Tweens::Delay(node, 1, Note("named")).SetId("timer");
    Tweens::Delay(node, 1, Note("killed")).SetId("other");
    Tweens::Delay(node, 1, Note("unnamed"));
    Tweens::Delay(node, 1, Note("scaled")).SetRealTime(false);
    // With time standing still, only the delay that was switched to scaled time is held up; the
    // others go on in real time.
    Time::SetScale(0);
    Tweens::Pause("timer");
    Tweens::Kill("other");
    // The unnamed delay would be lost here if an empty id matched tweens without an id.
    Tweens::Kill("");
    Run(2);
    Tweens::Play("timer");
    Run(1);
    EXPECT_THAT(calls, ElementsAre("unnamed", "named"));
}

TEST_F(TweenTest, CallbacksMayKillAddAndDestroy) {
    Node& doomed = node.AddChild("doomed");
    Tweens::NewSequence(node)
        .SetId("all")
        .AppendCallback([&] {
            // This kills the sequence whose callback is running, along with the later tween that
            // shares its id. The sequence's OnKill then adds a tween with the same id, which must
            // survive the kill in progress and still fire.
            Tweens::Kill("all");
            doomed.Destroy();
            // Tweens are added while the tweens are being updated, and for an owner already
            // destroyed, so neither of their callbacks may run. The reference is still used after
            // Destroy, so the node's memory has to outlast this callback.
            for (int i = 0; i < 100; ++i)
                Tweens::Move(doomed, Axis::UP, 1).OnComplete(Note("dead owner")).OnKill(Note("dead owner"));
        })
        .AppendCallback(Note("rest of the sequence"))
        .Append(Tweens::LocalMoveX(node, 5, 1))
        .OnKill([&] { Tweens::Delay(node, 0, Note("made while killing")).SetId("all"); });
    Tweens::Delay(node, 0, Note("later tween")).SetId("all");
    Tweens::Delay(node, 1, Note("dead second owner")).OwnedBy(doomed);
    Run(2);
    EXPECT_THAT(calls, ElementsAre("made while killing"));
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AStraightPathKeepsAnEvenSpeedAndReportsEveryWaypoint) {
    std::vector<int> reached;
    // The path is 3 + 0.01 + 0.99 = 4 long, so at half time x is 2; equal time for each leg would
    // put it at 3. Index 0 is the starting point. A frame covers about 0.067, more than the 0.01
    // between two of the points, so one frame can pass both and must report both.
    Tweens::Path(node, {{3, 0, 0}, {3, 0.01f, 0}, {3, 1, 0}}, 1, {.onWaypoint = [&](int i) { reached.push_back(i); }})
        .SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(X(), 2, 1e-4);
    Run(0.5);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(TweenTest, AClosedCurveCanRestOnEachWaypointLapAfterLap) {
    const std::vector<Vec3> ring = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    node.SetPosition(ring[0]);
    std::vector<int> reached;
    // Declared ahead of the callback, which captures it by reference and pauses it; it must hold
    // the real tween before the world is next advanced.
    Tween tween;
    const auto rest = [&](int index) {
        reached.push_back(index);
        tween.Pause();
    };
    tween =
        Tweens::Path(node, ring, 1.9f, {.isCurved = true, .isClosed = true, .lookAhead = 0.001f, .onWaypoint = rest})
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    // A quarter of the lap takes 0.475 s, or 28.5 frames, so a waypoint can fall between two
    // frames and the pause must put the node on it exactly. One second would be enough for two
    // waypoints if the pause failed. The ring lies on a unit circle, so the direction of travel at
    // one point is nearly the position of the next.
    for (int stop = 0; stop < 6; ++stop) {
        tween.Play();
        Run(1);
        EXPECT_LT(glm::distance(node.Position(), ring[stop % 4]), 1e-4);
        EXPECT_LT(glm::distance(node.Forward(), ring[(stop + 1) % 4]), 0.1);
    }
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 0, 1));
}

TEST_F(TweenTest, RotationsGoTheShortWayUnlessAskedToGoBeyondAFullTurn) {
    // The short way to 340 degrees is 20 degrees backwards, so halfway is -10, read as 350. The
    // long way is at 170 by then.
    for (auto [mode, midway] : {std::pair{RotateMode::Shortest, 350.f}, {RotateMode::Beyond360, 170.f}}) {
        node.SetLocalRotation({});
        Tweens::LocalRotate(node, Vec3(0, 0, 340), 1, mode).SetEase(Ease::Linear);
        Run(0.5);
        EXPECT_NEAR(node.LocalEulerAngles().z, midway, 0.01);
        Run(0.5);
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthFadesAndComesBackRepeatably) {
    const auto shake = [&](uint64_t seed) {
        // The platform lives for one shake only and brings its seed, so two shakes with the same
        // seed can be compared value by value.
        const ScriptedPlatform platform({.seed = seed});
        node.SetLocalPosition({5, 5, 0});
        Tweens::ShakePosition(node, 1, {.strength = {2, 1, 0}});
        std::vector<Vec3> path;
        for (int frame = 0; frame < 60; ++frame) {
            world.Advance(1.0 / 60);
            path.push_back(node.LocalPosition() - Vec3(5, 5, 0));
        }
        EXPECT_EQ(node.LocalPosition(), Vec3(5, 5, 0));
        return path;
    };
    const std::vector<Vec3> path = shake(1);
    float early = 0, late = 0;
    for (size_t frame = 0; frame < path.size(); ++frame) {
        // The tolerance allows for the rounding in adding the offset to 5 and taking it off again.
        // The z axis has no strength and a base of 0, so it is compared exactly.
        EXPECT_LE(std::abs(path[frame].x), 2 + 1e-4);
        EXPECT_LE(std::abs(path[frame].y), 1 + 1e-4);
        EXPECT_EQ(path[frame].z, 0);
        // The first and last thirds are compared and the middle one is skipped, so that a single
        // small swing does not decide whether the shake fades.
        if (frame < 20)
            early = std::max(early, glm::length(path[frame]));
        else if (frame >= 40)
            late = std::max(late, glm::length(path[frame]));
    }
    EXPECT_GT(early, 1);
    EXPECT_LT(late, early / 2);
    EXPECT_EQ(shake(1), path);
    EXPECT_NE(shake(2), path);
}

TEST_F(TweenTest, ASwingThatIsCutShortLeavesNoOffset) {
    const Tween punch = Tweens::PunchScale(node, Vec3(1), 1);
    Run(0.1);
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-4);
    // The kill comes at the peak, where the scale is 1 + 1 = 2. It must take the offset away and
    // not freeze the node there.
    punch.Kill();
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

} // namespace
} // namespace Engine
