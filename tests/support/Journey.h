#pragma once

#include "playtest/Driver.h"
#include "playtest/Sight.h"

#include <gmock/gmock.h>

/// The whole real game on a fresh data folder, played as a player would. Set the platform up as the test needs it, then
/// call `Start`. A step that cannot be done, or an exception that reaches the engine, ends the test as a failure.
class Journey : public testing::Test {
protected:
    explicit Journey(const Engine::ScriptedSettings& settings = {});
    void TearDown() override;

    void Start() { driver.Start(); }
    void Restart() { driver.Restart(); }
    /// Playtest commands, one to a line.
    void Run(std::string_view script);

    void Wait(double seconds) { driver.Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);
    /// Waits until `Sees` the text.
    void WaitFor(std::string_view text, double limitSeconds = 10);

    /// Like a player, gives the object a few seconds to appear and come to rest first.
    void Tap(std::string_view name);
    void Tap(Engine::Vec2 point) { driver.Tap(point); }

    /// Whether a player could tap it. What has only just come into view is first given the moment that it needs to be
    /// seen, so that the answer is not merely "not yet".
    bool CanTap(std::string_view name);
    /// The centre of the first shown node of that name, whether it takes a tap yet or not.
    static Engine::Vec2 PlaceOf(std::string_view name);
    /// Taps where the node is, wherever it moves, over and over for nearly as long as what has just opened takes to be
    /// seen: a finger still busy with what lay there before.
    void KeepTappingOnArrival(std::string_view name);
    /// Taps the point every `every` seconds, as a player hurrying over the board does, from now until `seconds` after
    /// the condition first holds. Fails when it has not held within 10 s.
    void KeepTappingThrough(Engine::Vec2 point, const std::function<bool()>& hasOpened, double seconds,
                            double every = QUICK_TAP_SECONDS);
    static constexpr double QUICK_TAP_SECONDS = 0.3;
    /// A player aiming at one vehicle after another.
    static constexpr double STEADY_TAP_SECONDS = 0.9;
    /// Whether a node of that name is active in the hierarchy.
    static bool IsShown(std::string_view name) { return !Playtest::FindNodes(name).empty(); }
    static std::vector<std::string> Texts() { return Playtest::VisibleTexts(); }
    /// Whether a visible text contains this one.
    static bool Sees(std::string_view text);
    /// Whether what is drawn of the first shown nodes of those names overlaps on the screen. Both must be shown.
    static bool Overlap(std::string_view name, std::string_view other);
    /// Whether a log message so far contains the text.
    bool Logged(std::string_view text) const;

    Playtest::Driver driver;
    Engine::ScriptedPlatform& platform = driver.platform;
};
