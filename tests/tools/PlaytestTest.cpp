/*
 * Tests the playtest tools themselves: script commands, taps, the state report, pauses, the log
 * and screenshots. The SmallScene tests replace the game by a few nodes built in code, each there
 * to make one kind of tap succeed or fail. Counts are kept in preferences because the nodes do not
 * outlive a restart. The last test leaves the driver's scene alone and compares pictures of seeded
 * runs.
 */
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "playtest/Script.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using Playtest::Failure;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Button& AddButton(Node& parent, const std::string& name, Vec2 position) {
    Node& node = parent.AddChild(name);
    RectTransform::Of(node).SetAnchoredPosition(position);
    node.Add<Image>();
    return node.Add<Button>();
}

// Adds the flag itself, so a pause counts 1 and the return from it counts 0; one pause and resume
// together give 1.
struct PauseCounter : Component {
    void OnApplicationPause(bool isPaused) override {
        Preferences::SetInt("pauses", Preferences::GetInt("pauses") + isPaused);
    }
};

void BuildSmallScene() {
    Node& root = Node::Root();
    root.Add<EventSystem>();
    root.Add<PauseCounter>();
    root.AddChild("camera").Add<Camera>().GetNode().SetPosition({0, 0, -20});
    root.AddChild("crate").Add<BoxCollider>().GetNode().SetPosition({1, 2, 0});

    Node& canvas = root.AddChild("canvas");
    canvas.Add<Canvas>();
    canvas.AddChild("title").Add<Text>().SetText("<b>Hello</b>");
    // This button sits one level deeper, under "menu", so that a script can also reach it by the
    // path "menu/btnCount".
    AddButton(canvas.AddChild("menu"), "btnCount", {0, -300}).onClick.Add(root, [] {
        Preferences::SetInt("taps", Preferences::GetInt("taps") + 1);
    });
    AddButton(canvas, "btnThrow", {0, -150}).onClick.Add(root, [] { throw std::runtime_error("oops"); });
    AddButton(canvas, "btnHidden", {0, 300}).GetNode().SetActive(false);
    AddButton(canvas, "btnUnder", {-150, 0});
    // Added after btnUnder at the same place, so it lies on top. One pair thus serves two
    // failures: btnUnder is covered, and btnOver itself is not interactable.
    AddButton(canvas, "btnOver", {-150, 0}).SetInteractable(false);
}

class SmallScene : public Journey {
protected:
    void SetUp() override {
        // The builder has to be set before Start, which calls it; a restart builds the same scene
        // again.
        driver.buildScene = BuildSmallScene;
        Start();
    }
};

TEST_F(SmallScene, TapsReachButtonsAndCollidersAndARestartKeepsTheData) {
    // Three ways to reach one button: by name, by path after a restart, and by screen point. The
    // count is 3 only if each tap lands and the first survives the restart.
    Run("# a comment\n\ntap btnCount\nrestart\ntap menu/btnCount\ntap 270 180");
    EXPECT_EQ(Preferences::GetInt("taps"), 3);

    Run("tap crate");
    // The crate has no click handler to count taps, so the test sends a ray through the last
    // pointer position and checks that it meets the crate's box.
    const Ray ray = Camera::Current()->ScreenPointToRay(Input::PointerPosition());
    EXPECT_TRUE(Node::Root().Find("crate")->Get<BoxCollider>()->WorldBox().Intersect(ray));
}

TEST_F(SmallScene, AFailureNamesItsLineAndItsReason) {
    const std::pair<std::string, const char*> cases[] = {{"tap btnHidden", "nothing named \"btnHidden\" is shown"},
                                                         {"tap btnUnder", "covered by canvas/btnOver"},
                                                         {"tap btnOver", "not interactable"},
                                                         {"tap title", "nothing that takes taps"},
                                                         {"tap btnThrow", "an exception reached the engine: oops"},
                                                         {"wait soon", "\"soon\" is not a number"},
                                                         {"drag 1 2 3", "an argument is missing"},
                                                         {"restart now", "too many arguments"},
                                                         {"key F13", "no key"},
                                                         {"jump", "no such command"}};
    for (const auto& [line, reason] : cases)
        EXPECT_THAT([&] { Run("wait 0\n" + line); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("line 2: " + line), HasSubstr(reason))));
}

TEST_F(SmallScene, StateListsWhatCanBeReadAndTapped) {
    const Json state = Playtest::ReadState();
    // The text is listed without its markup: "<b>Hello</b>" reads as Hello. Of the five buttons
    // two remain, since btnHidden is inactive, btnUnder is covered and btnOver is not
    // interactable.
    EXPECT_EQ(state["texts"].dump(), R"(["Hello"])");
    EXPECT_EQ(state["buttons"].dump(), R"(["btnCount","btnThrow"])");
}

TEST_F(SmallScene, APauseSavesAndCountsAsRealTimeOnly) {
    driver.Pause(600);
    // Read from the file on disk, not through Preferences, because the value in memory would be
    // there even if the pause had saved nothing.
    EXPECT_THAT(Files::Read(platform.dataFolder / "preferences.json").value_or(""), HasSubstr("\"pauses\": 1"));
    // The 600 seconds pass on the real clock only; game time stays below one second.
    EXPECT_GT(Time::RealNow(), 600);
    EXPECT_LT(Time::Now(), 1);
}

TEST_F(SmallScene, ALongRunKeepsTheEndOfItsLogAndForgetsTheRest) {
    constexpr size_t KEPT = Playtest::Driver::LOG_MESSAGES;
    // Five times the kept amount is logged, enough for old messages to be dropped repeatedly. The
    // log may hold up to twice KEPT, so dropping need not happen at each message.
    for (size_t message = 0; message < 5 * KEPT; ++message)
        Log::Warning("message {}", message);
    ASSERT_LE(driver.log.size(), 2 * KEPT);
    // This has to stop the test, not just mark it: with a shorter log, the index in the loop below
    // would wrap below zero.
    ASSERT_GE(driver.log.size(), KEPT);
    // Counts back from the newest. If KEPT were 100, back = 1 would be "message 499" and back =
    // 100 "message 400".
    for (size_t back = 1; back <= KEPT; ++back)
        ASSERT_EQ(driver.log[driver.log.size() - back], fmt::format("message {}", 5 * KEPT - back));
}

TEST(Playtest, OneSeedAndScriptGiveByteIdenticalShots) {
    const TemporaryFolder folder;
    const auto shoot = [&](const std::string& name, uint64_t seed) {
        // A driver for each shot, so nothing carries over from one run to the next. On this 270 by
        // 480 screen the script's tap at 135 240 is the centre.
        Playtest::Driver driver({.width = 270, .height = 480, .seed = seed});
        driver.Start();
        Playtest::RunScript(driver,
                            "start Normal 42\nwait 2\ntap 135 240\nwait 0.5\nshot " + (folder.Path() / name).string());
        return Files::Read(folder.Path() / name).value();
    };
    const std::string first = shoot("first.png", 7);
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two pictures. The
    // run with seed 8 guards against shots that are equal simply because the seed has no effect.
    EXPECT_TRUE(first == shoot("again.png", 7));
    EXPECT_FALSE(first == shoot("other.png", 8));
}

} // namespace
