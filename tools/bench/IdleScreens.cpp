#include "bench/IdleScreens.h"

#include "bench/VirtualDisplay.h"
#include "bench/WatchedProgram.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "scene/Product.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace Bench {
namespace {

constexpr double WATCHED_SECONDS = 3;
/// Enough for what a tap opens to be seen and take the next tap.
constexpr double SECONDS_AFTER_TAP = 1;
constexpr std::string_view PROFILE = "set level 5\nrestart\nwait 1";

/// A screen that the player reaches with these taps from the one before, and then leaves alone.
struct IdleScreen {
    std::string_view name;
    std::vector<std::string_view> taps;
    /// Until what the taps started has settled.
    double seconds;
};

const IdleScreen SCREENS[] = {
    {"home", {}, 3},
    {"settings popup on the home", {"btnSetting"}, 2},
    {"a level", {"btnClose", "btnPlay"}, 3},
    {"pause popup", {"btnSettings"}, 2},
    // The card stops the game's time, and once its countdown is over nothing on it moves.
    {"finished card of a rewarded ad", {"btnClose", "btnSkip"}, 5},
};

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

Engine::ScriptedSettings GameIn(const std::filesystem::path& home) {
    Engine::ScriptedSettings settings;
    settings.dataFolder = home / Vorn::GameProduct().name;
    return settings;
}

/// Gives the game in the window the same profile as the one that the taps are found on. Both read the same clock, so
/// that the game in the window finds nothing that has come due since.
void PrepareProfile(Playtest::Driver& driver) {
    driver.platform.wallClock = Engine::DateTime::FromUnixSeconds(std::time(nullptr));
    driver.Start();
    Playtest::RunScript(driver, PROFILE);
}

/// Where each tap lands, in window pixels from the top left, found by playing the same taps without a window.
std::vector<std::vector<Engine::Vec2>> FindTaps() {
    const Engine::TemporaryFolder home;
    Playtest::Driver driver(GameIn(home.Path()));
    PrepareProfile(driver);
    std::vector<std::vector<Engine::Vec2>> points;
    for (const IdleScreen& screen : SCREENS) {
        points.emplace_back();
        for (const std::string_view name : screen.taps) {
            driver.RunUntil([&] { return !Playtest::FindTap(name).isHeldBack; }, Playtest::MOST_SHOWING_SECONDS);
            const Playtest::TapSpot spot = Playtest::FindTap(name);
            if (!spot)
                throw Playtest::Failure("{}: {}", name, spot.reason);
            points.back().push_back({spot.point->x, driver.platform.display.height - spot.point->y});
            driver.Tap(*spot.point);
            driver.Wait(SECONDS_AFTER_TAP);
        }
        driver.Wait(screen.seconds);
    }
    return points;
}

void PrintRow(std::string_view name, const Activity& activity) {
    fmt::print("{:<36}{:>10.1f}{:>10.1f}%\n", name, activity.framesPerSecond, activity.cores * 100);
}

} // namespace

void ReportIdleScreens() {
    const std::vector<std::vector<Engine::Vec2>> taps = FindTaps();
    const VirtualDisplay display;
    const std::filesystem::path programs = Engine::Resources::Folder().parent_path();
    fmt::print("{:<36}{:>10}{:>11}\n", "left alone in a window, a second", "frames", "CPU");
    {
        const Engine::TemporaryFolder home;
        const WatchedProgram bare(programs / "bare_window", display.Name(), home.Path());
        Sleep(1);
        PrintRow("bare window", bare.Watch(WATCHED_SECONDS));
    }
    const Engine::TemporaryFolder home;
    {
        Playtest::Driver driver(GameIn(home.Path()));
        PrepareProfile(driver);
    }
    const WatchedProgram game(programs / "zoomjam", display.Name(), home.Path());
    for (size_t i = 0; i < std::size(SCREENS); ++i) {
        for (const Engine::Vec2& point : taps[i]) {
            game.Click(point);
            Sleep(SECONDS_AFTER_TAP);
        }
        Sleep(SCREENS[i].seconds);
        PrintRow(SCREENS[i].name, game.Watch(WATCHED_SECONDS));
    }
    fmt::print("\n");
}

} // namespace Bench
