/*
 * Runs the `monkey` script command, which plays the game by random events, and checks its summary
 * and the faults that stop it. The good run uses a driver of its own for each play so that two
 * plays can be compared. The fault tests plant a fault through `afterBuild`, which has to be
 * filled before Start builds the scene.
 */
#include "core/profile/PlayerSecret.h"
#include "core/registry/GameAccess.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "playtest/Script.h"
#include "support/Journey.h"

#include <sstream>

using namespace Engine;
using Playtest::Failure;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ThrowsMessage;

namespace {

// The stream is declared before the driver, which keeps a pointer to it, so it is destroyed after
// the driver.
std::string PlayMonkey(uint64_t seed, int events) {
    std::ostringstream output;
    Playtest::Driver driver({.seed = seed});
    driver.output = &output;
    driver.Start();
    Playtest::RunScript(driver, fmt::format("monkey {}", events));
    driver.Quit();
    return output.str();
}

TEST(Monkey, PlaysAShortSeededRunWithoutAFaultAndThatSeedRepeatsIt) {
    const std::string summary = PlayMonkey(3, 200);
    EXPECT_THAT(summary, MatchesRegex("monkey: 200 events in 1 runs .* over 1 variants, on [0-9]+ screens: .*\n"));
    EXPECT_THAT(summary, HasSubstr("ScreenInGame"));
    // The whole summary is compared, so a difference in its counts, screens or any other part
    // shows that the seed does not settle the run.
    EXPECT_EQ(PlayMonkey(3, 200), summary);
}

using MonkeyFaults = Journey;

/// Takes the lives below zero once the profile is loaded, as a fault of play would: a stored count below zero is read
/// as zero.
struct LifeThief : Component {
    void Start() override { Vorn::GameAccess::PlayerData().livesToPlay = -2; }
};

TEST_F(MonkeyFaults, ANegativeCurrencyStopsItAtTheEvent) {
    driver.afterBuild.push_back([] { Node::Root().Add<LifeThief>(); });
    Start();
    // Five events are asked for, yet the failure must name event 1: the check follows each event
    // instead of waiting for the end of the run.
    EXPECT_THAT([&] { Run("monkey 5"); },
                ThrowsMessage<Failure>(AllOf(HasSubstr("event 1 ("), HasSubstr("livesToPlay is -2"))));
}

TEST_F(MonkeyFaults, NothingToTapStopsIt) {
    driver.afterBuild.push_back([] { Node::Root().GetInChildren<EventSystem>(true)->SetEnabled(false); });
    Start();
    EXPECT_THAT([&] { Run("monkey 5"); }, ThrowsMessage<Failure>(HasSubstr("nothing to tap")));
}

} // namespace
