/*
 * Plays a small text clip file on a two-level node tree and checks poses and callbacks at chosen
 * times. Animator plays named states and triggers, while Skeleton has tracks, queued clips and
 * skins. Both write to the same lid node, whose setup pose lies under everything that is played.
 * Watched collects the callbacks in one string, so the tests check their order as well as their
 * number.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipFile.h"
#include "engine/animation/Skeleton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Resources.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// The lid is named without its parent and is found below body. The name absent matches no node in
// the tree and must be passed over.
constexpr char BOX[] = R"(
// A box with a lid.
clip Idle 1 loop
  lid y 0: 0 | 0.5: 10 Linear | 1: 0 Linear
  event 0.25 Rising
clip Break 0.5
  lid,absent scale 0: 1 | 0.5: 3 Linear
  lid active 0: 1 | 0.4: 0
  event 0.5 Broken
clip Fade 1
  lid alpha 0: 1 | 1: 0 Linear
skin red
  lid color #ff0000
  lid x 7
skin plain
)";

class AnimationTest : public EngineTest {
protected:
    // The setup pose is y 5 and scale 2, so the tests can see that a y curve is added to it and a
    // scale curve multiplies it.
    AnimationTest() {
        platform.assetOverrides["animations/box.anim"] = BOX;
        lid.SetLocalPosition({0, 5, 0});
        lid.SetLocalScale(2);
    }

    // Writes a start as "<name ", an end as "name> " and an event as its bare name, all into
    // heard.
    template <class Player>
    Player& Watched() {
        Player& player = box.Add<Player>("box");
        player.onStart.Add(owner, [this](std::string_view name) { heard += fmt::format("<{} ", name); });
        player.onComplete.Add(owner, [this](std::string_view name) { heard += fmt::format("{}> ", name); });
        player.onEvent.Add(owner, [this](std::string_view name) { heard += fmt::format("{} ", name); });
        return player;
    }

    Node& box = Root().AddChild("box");
    Node& lid = box.AddChild("body").AddChild("lid");
    std::string heard;
};

TEST_F(AnimationTest, AStateStartsPartWayAndLoopsAtItsSpeedAroundTheSetupPose) {
    Animator& animator = Watched<Animator>();
    animator.speed = 0.5f;
    // At 0.4 the y curve has reached 8 of its 10, and 5 + 8 is 13.
    animator.Play("Idle", 0.4f);
    EXPECT_FLOAT_EQ(lid.LocalPosition().y, 13);

    // At half speed 1.8 s move the clip by 0.9, from 0.4 to 1.3, which wraps to 0.3: 5 + 6 is 11.
    // Rising lies at 0.25, before the starting point, so it is heard only after the first pass
    // ends.
    RunFor(1.8);
    EXPECT_NEAR(lid.LocalPosition().y, 11, 0.2);
    EXPECT_EQ(heard, "<Idle Idle> Rising ");
}

TEST_F(AnimationTest, AnEndedStateHoldsItsPoseUntilTheNextUndoesIt) {
    Animator& animator = Watched<Animator>();
    RunFor(0.2);
    animator.SetTrigger("Break");
    RunFor(0.3);
    // The state is already running, so this trigger neither restarts it nor reports a second
    // start.
    animator.SetTrigger("Break");
    RunFor(1);
    EXPECT_EQ(heard, "<Break Broken Break> ");
    // Break does not move y, so what Idle had added is taken back, while the end of Break itself
    // stays: scale 2 * 3 is 6.
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(lid.LocalScale(), Vec3(6));
    EXPECT_FALSE(lid.IsActiveSelf());

    animator.Play("Idle");
    EXPECT_EQ(lid.LocalScale(), Vec3(2));
    EXPECT_TRUE(lid.IsActiveSelf());
    EXPECT_THROW(animator.Play("Dance"), AssetError);
}

TEST_F(AnimationTest, AListenerMaySwitchThePlayerOff) {
    Animator& animator = Watched<Animator>();
    // Broken falls on the very end of Break. With the box switched off inside the callback, the
    // end of the clip is no longer reported.
    animator.onEvent.Add(owner, [this](std::string_view) { box.SetActive(false); });
    animator.Play("Break");
    RunFor(1);
    EXPECT_EQ(heard, "<Break Broken ");

    box.SetActive(true);
    // Switched on again, the animator starts over with its first state and the setup scale.
    EXPECT_EQ(animator.Current(), "Idle");
    EXPECT_EQ(lid.LocalScale(), Vec3(2));
}

TEST_F(AnimationTest, AQueuedClipWaitsForThePassAheadAndItsDelay) {
    Skeleton& skeleton = Watched<Skeleton>();
    skeleton.AddAnimation(0, "Idle", true);
    RunFor(1.5);
    skeleton.AddAnimation(0, "Break", false);
    skeleton.AddAnimation(0, "Fade", false, 0.5f);
    // Idle is halfway through its second pass, so Break starts 0.5 s from here and ends at 1.0 s.
    // Fade waits another 0.5 s and starts at 1.5 s. The checks fall at 0.4, 0.6, 1.4 and 1.6 s.
    for (const auto& [seconds, expected] : {std::pair{0.4, "Idle"}, {0.2, "Break"}, {0.8, "Break"}, {0.2, "Fade"}}) {
        RunFor(seconds);
        EXPECT_EQ(skeleton.Current(), expected);
    }

    skeleton.AddAnimation(0, "Break", false);
    // SetAnimation also drops what was queued, so Break never follows.
    skeleton.SetAnimation(0, "Idle", false);
    RunFor(2);
    EXPECT_EQ(skeleton.Current(), "Idle");
}

TEST_F(AnimationTest, ASkinLiesUnderTheClipsAndOutlastsThem) {
    RectTransform::Of(lid).SetAnchoredPosition({1, 5});
    const Image& image = lid.Add<Image>();
    Skeleton& skeleton = Watched<Skeleton>();
    skeleton.SetAnimation(0, "Idle", true);
    skeleton.SetAnimation(1, "Fade", false);
    RunFor(0.5);
    skeleton.SetSkin("red");
    // Idle adds 10 to the setup y of 5 at its middle, on track 0, while Fade halves the alpha on
    // track 1.
    EXPECT_NEAR(RectTransform::Of(lid).AnchoredPosition().y, 15, 0.4);
    EXPECT_NEAR(image.GetColor().a, 0.5, 0.02);

    skeleton.SetToSetupPose();
    // The clips' changes are gone but the skin's remain: x is 1 + 7 and the colour is red at full
    // alpha.
    EXPECT_EQ(RectTransform::Of(lid).AnchoredPosition(), Vec2(8, 5));
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));

    // An empty skin still takes off the one before it.
    skeleton.SetSkin("plain");
    EXPECT_EQ(RectTransform::Of(lid).AnchoredPosition(), Vec2(1, 5));
    EXPECT_EQ(image.GetColor(), Color::WHITE);
}

TEST(ClipFile, AMalformedFileIsOneErrorWithItsNameAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "there is no clip"},
        {"lid y 1", "line 1: expected clip or skin"},
        {"clip A 0", "at least 0.01 s"},
        {"clip A nan", "not a number: nan"},
        {"clip A 1\nclip A 1", "line 2: a second clip"},
        {"clip A 1\n\n lid size 1", "line 3: unknown property size"},
        {"clip A 1\n lid y 0.5: 1 | 0.2: 1", "must not fall"},
        {"clip A 1\n lid y 2: 1", "outside the clip"},
        {"clip A 1\n lid y 0: 1 |", "does not fit y"},
        {"clip A 1\n lid angle 1 2", "does not fit angle"},
        {"clip A 1\n lid color red", "not a colour"},
        {"clip A 1\n lid x 1\n lid y 1", "a second curve"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            ParseClipSet(text, "bad.anim");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const AssetError& error) {
            // The message must hold both the file name and the problem, so whoever edits a clip
            // file can find the place.
            const std::string message = error.what();
            EXPECT_TRUE(message.find("bad.anim") != message.npos && message.find(problem) != message.npos) << message;
        }
    }
}

TEST(ClipFile, EveryShippedFileReads) {
    for (const std::string& name : Resources::List("animations"))
        EXPECT_NO_THROW(ParseClipSet(Resources::Load("animations/" + name), name));
}

} // namespace
