/*
 * Plays the game with random moves and fails when an exception, a negative amount or a dead end
 * turns up. Play draws a move for each event, starts a new run with BeginRun every RUN_EVENTS
 * events, lets Make carry the move out through the Driver, and then checks the purse and the
 * screen. The draws come from m_State, which the seed sets, so a run can be repeated. Note keeps
 * the latest events, which Play puts into the message of a failure.
 */
#include "playtest/Monkey.h"

#include "core/flow/GamePlayGroup.h"
#include "core/store/IDataService.h"
#include "engine/base/SplitMix.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestController.h"
#include "services/abtest/AnalyticABTestModule.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>

namespace Playtest {
namespace {

using namespace Vorn;
using Move = Monkey::Move;

/// How often each move is drawn, against the others.
constexpr std::array<int, static_cast<size_t>(Move::Count)> WEIGHTS = {36, 30, 6, 8, 12, 3, 3, 2};
// The weights add up to 100, so each is a percentage.
constexpr int TOTAL_WEIGHT = std::accumulate(WEIGHTS.begin(), WEIGHTS.end(), 0);
// Indexed by Move like WEIGHTS, so both lists must keep the enum's order.
constexpr std::array<const char*, static_cast<size_t>(Move::Count)> MOVE_NAMES = {
    "button taps", "board taps", "taps anywhere", "drags", "waits", "pauses", "clock jumps", "restarts"};
/// The longest a player would leave the screen to itself between two moves.
constexpr float MOST_SETTLING_SECONDS = 1;
constexpr float BOARD_SCATTER_PIXELS = 24;
// Counts the failing event too, so a report names at most seven before it.
constexpr int RECENT_EVENTS = 8;

/// The screen may be busy with nothing to tap for a while, but not still for this long, nor busy for ever.
constexpr double STILL_SECONDS = 10;
constexpr double MOST_IDLE_SECONDS = 120;

// Pairs an amount's name with a pointer to its member, so that CheckPurse can test them all in one
// loop.
struct Currency {
    const char* name;
    int PlayerSecret::*amount;
};

constexpr Currency PURSE[] = {{"gold", &PlayerSecret::gold},
                              {"gem", &PlayerSecret::gem},
                              {"ticket", &PlayerSecret::ticket},
                              {"helperHelicopterAmount", &PlayerSecret::helperHelicopterAmount},
                              {"helperHintAmount", &PlayerSecret::helperHintAmount},
                              {"livesToPlay", &PlayerSecret::livesToPlay},
                              {"jigsawPiecesSagaMap", &PlayerSecret::jigsawPiecesSagaMap},
                              {"levelExtraLivesLeft", &PlayerSecret::levelExtraLivesLeft}};

/// The points at which a finger reaches an object of the board: a vehicle, a crate, a car on the roundabout.
std::vector<Vec2> BoardTargets() {
    // Colliders for which FindTap gives no point are left out, so the list may be empty.
    std::vector<Vec2> targets;
    for (const BoxCollider* collider : Node::Root().GetAllInChildren<BoxCollider>())
        if (const TapSpot spot = FindTap(collider->GetNode()))
            targets.push_back(*spot.point);
    return targets;
}

bool HasSomethingToTap() {
    return !VisibleButtons().empty() || !BoardTargets().empty();
}

/// What a player would notice change.
std::string ScreenContent() {
    // Only the focus and the texts count; a moving picture without a change of text passes for
    // still.
    return fmt::format("{} {}", ReadState("focus").dump(), fmt::join(VisibleTexts(), "|"));
}

} // namespace

Monkey::Monkey(Driver& driver, uint64_t seed) : m_Driver(driver), m_State(seed) {}

// Gives 0 to count - 1. `count` must be above 0, as it is the divisor.
int Monkey::Below(int count) {
    return static_cast<int>(Engine::SplitMix64(m_State) % static_cast<uint64_t>(count));
}

// Picks one of 2^20 even steps; `low` can come up, while the last step stops just short of `high`.
float Monkey::Between(float low, float high) {
    constexpr int STEPS = 1 << 20;
    return low + (high - low) * static_cast<float>(Below(STEPS)) / STEPS;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Screen::Size();
    return {Between(0, size.x), Between(0, size.y)};
}

void Monkey::Play(int events) {
    if (events < 0)
        throw Failure("the count of events cannot be negative");
    for (int left = events; left > 0; --left) {
        // m_Event runs on across calls of Play, so a second call continues the current run.
        const bool isNewRun = m_Event++ % RUN_EVENTS == 0;
        int draw = Below(TOTAL_WEIGHT);
        size_t move = 0;
        // Walks through the weights: a draw of 70 loses 36, then 30, and the remaining 4 is below
        // 6, so the move is index 2, a tap anywhere.
        while (draw >= WEIGHTS[move])
            draw -= WEIGHTS[move++];
        try {
            if (isNewRun)
                BeginRun();
            Make(static_cast<Move>(move));
            // A move may end the game; then there is nothing to check, and the next event starts
            // it again.
            if (m_Driver.IsRunning()) {
                m_Driver.Wait(Between(0, MOST_SETTLING_SECONDS));
                CheckPurse();
                CheckForDeadEnd();
            }
        } catch (const std::exception& failure) {
            // The last note is taken for the failing event, so a move has to be noted before it is
            // made.
            throw Failure("event {} ({}), on {}: {}; the events before it: {}", m_Event, m_Recent.back(), m_Run,
                          failure.what(), fmt::join(m_Recent.begin(), m_Recent.end() - 1, ", "));
        }
    }
}

std::string Monkey::Summary() const {
    std::vector<std::string> counts;
    for (size_t move = 0; move < m_Counts.size(); ++move)
        counts.push_back(fmt::format("{} {}", m_Counts[move], MOVE_NAMES[move]));
    return fmt::format("monkey: {} events in {} runs ({}) over {} variants, on {} screens: {}", m_Event, m_Runs,
                       fmt::join(counts, ", "), m_Variants.size(), m_Screens.size(), fmt::join(m_Screens, " "));
}

/// Forces a test and a variant as the console does, so that they hold from the restart on, and jumps to a level.
void Monkey::BeginRun() {
    m_Recent.clear();
    Note("start of the run");
    if (!m_Driver.IsRunning())
        m_Driver.Start();
    ServicesController& services = GameAccess::Services();
    // Has to live as long as `variants`, which holds bare pointers to its tests.
    const ABTestList tests = services.config->GetListAbTestConfig();
    std::vector<std::pair<const ABTestConfig*, int>> variants;
    for (const auto& test : tests)
        for (size_t variant = 0; variant < test->ListEventsAB.size(); ++variant)
            variants.emplace_back(test.get(), static_cast<int>(variant));
    if (variants.empty())
        throw Failure("the game has no A/B test");
    // Each variant is as likely as any other, so a test with four is picked twice as often as one
    // with two.
    const auto [test, variant] = variants[Below(static_cast<int>(variants.size()))];
    services.DataSecure().SetString(ABTestController::FORCE_SET_KEY, test->KeyName);
    services.ABTest()->SetValue(test->KeyName, variant);

    PlayerSecret& player = GameAccess::PlayerData();
    player.currentGameMode = GameMode::Normal;
    player.level = 1 + Below(LAST_START_LEVEL);
    // Half the runs start with a full purse, so that what is bought gets bought.
    const bool isRich = Below(2) == 0;
    player.gold = isRich ? Below(5000) : 0;
    player.gem = isRich ? Below(300) : 0;
    player.ticket = isRich ? Below(10) : 0;
    player.helperHintAmount = isRich ? Below(4) : 0;
    player.helperHelicopterAmount = isRich ? Below(4) : 0;

    ++m_Runs;
    // Set before the restart, so a failure during it names the new run.
    m_Run = fmt::format("run {} ({}, level {}{})", m_Runs, test->GetVariantName(variant), player.level,
                        isRich ? ", rich" : "");
    m_Variants.insert(test->GetVariantName(variant));
    m_Driver.Restart();
}

void Monkey::Make(Move move) {
    // Counts the move as drawn, even if the game only gets started or a button tap turns into a
    // board tap.
    ++m_Counts[static_cast<size_t>(move)];
    if (!m_Driver.IsRunning()) {
        // The game quit by itself, as a reset does; the player opens it again.
        Note("start");
        m_Driver.Start();
        return;
    }
    // Taken before the move, so it records the screen on which the move is made.
    if (const Engine::Json focus = ReadState("focus"); focus.is_string())
        m_Screens.insert(focus.get<std::string>());
    switch (move) {
    case Move::TapButton:
        if (const std::vector<VisibleButton> buttons = VisibleButtons(); !buttons.empty()) {
            const VisibleButton& button = buttons[Below(static_cast<int>(buttons.size()))];
            Note("tap " + button.name);
            // A tap by point does not wait for a guard as a tap by name does, so it can hit a
            // button that is still held back.
            m_Driver.Tap(button.point);
            break;
        }
        [[fallthrough]];
    case Move::TapBoard: TapBoard(); break;
    case Move::TapAnywhere: TapAnywhere(); break;
    case Move::Drag: {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        const float seconds = Between(0.05f, 0.6f);
        Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} in {:.2f} s", from.x, from.y, to.x, to.y, seconds));
        m_Driver.Drag(from, to, seconds);
        break;
    }
    case Move::Wait: {
        const float seconds = Below(4) == 0 ? Between(3, 40) : Between(0.1f, 3);
        Note(fmt::format("wait {:.2f}", seconds));
        m_Driver.Wait(seconds);
        break;
    }
    case Move::Pause: {
        // One pause in three lasts from 10 minutes to 3 hours, the rest up to 2 minutes.
        const float seconds = Below(3) == 0 ? Between(600, 3 * 3600) : Between(1, 120);
        Note(fmt::format("pause {:.0f} s", seconds));
        m_Driver.Pause(seconds);
        break;
    }
    case Move::Clock: {
        // Mostly on, as time goes; sometimes a day or more at once; now and then back, as a player setting it right.
        const int kind = Below(20);
        // Of the 20 kinds, 0 to 11 go on by 1 minute to 2 hours, 12 to 18 by 1 hour to 10 days,
        // and 19 goes back by up to a day.
        const float seconds = kind < 12   ? Between(60, 7200)
                              : kind < 19 ? Between(3600, 10 * 86400)
                                          : -Between(60, 86400);
        Note(fmt::format("clock {:+.0f} s", seconds));
        m_Driver.MoveClock(seconds);
        break;
    }
    case Move::Restart:
        Note("restart");
        m_Driver.Restart();
        break;
    case Move::Count: break;
    }
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    m_Driver.Tap(point);
}

void Monkey::TapBoard() {
    const std::vector<Vec2> targets = BoardTargets();
    if (targets.empty()) {
        TapAnywhere();
        return;
    }
    // Up to 24 pixels off on each axis, so a tap may land beside its target.
    const Vec2 scatter(Between(-BOARD_SCATTER_PIXELS, BOARD_SCATTER_PIXELS),
                       Between(-BOARD_SCATTER_PIXELS, BOARD_SCATTER_PIXELS));
    const Vec2 point = targets[Below(static_cast<int>(targets.size()))] + scatter;
    Note(fmt::format("tap the board at {:.0f} {:.0f}", point.x, point.y));
    m_Driver.Tap(point);
}

void Monkey::CheckPurse() const {
    const PlayerSecret& player = GameAccess::PlayerData();
    for (const auto& [name, amount] : PURSE)
        if (player.*amount < 0)
            throw Failure("{} is {}", name, player.*amount);
}

void Monkey::CheckForDeadEnd() {
    if (HasSomethingToTap())
        return;
    std::string before = ScreenContent();
    double still = 0;
    for (double idle = 0; idle < MOST_IDLE_SECONDS; idle += 1) {
        m_Driver.Wait(1);
        // A game that quits is no dead end, as the next event starts it.
        if (!m_Driver.IsRunning() || HasSomethingToTap())
            return;
        const std::string now = ScreenContent();
        // Counts unchanged seconds in a row: a change after 9 s starts again from 0, and the tenth
        // throws. A screen that keeps changing but offers nothing to tap runs into
        // MOST_IDLE_SECONDS.
        still = now == before ? still + 1 : 0;
        if (still >= STILL_SECONDS)
            throw Failure("a dead end: nothing to tap and nothing changing for {} s on {}", STILL_SECONDS, now);
        before = now;
    }
    throw Failure("nothing to tap for {} s on {}", MOST_IDLE_SECONDS, before);
}

void Monkey::Note(std::string event) {
    m_Recent.push_back(std::move(event));
    if (m_Recent.size() > RECENT_EVENTS)
        m_Recent.pop_front();
}

namespace {

void RunMonkey(Driver& driver, Arguments& arguments) {
    // The platform's random state is the seed, so the same state draws the same moves.
    Monkey monkey(driver, driver.platform.randomState);
    const int count = arguments.Integer();
    monkey.Play(count);
    *driver.output << monkey.Summary() << std::endl;
}

const CommandGroup COMMANDS{{"monkey COUNT", RunMonkey}};

} // namespace
} // namespace Playtest
