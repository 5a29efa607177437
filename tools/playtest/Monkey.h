#pragma once

#include "playtest/Driver.h"

#include <array>
#include <deque>
#include <set>

namespace Playtest {

/// Plays the real game at random, as a child let loose on a phone would: taps on visible buttons and on the board,
/// drags, waits, pauses, clock jumps and restarts. A run of RUN_EVENTS events starts on a variant of an A/B test,
/// chosen as the console forces one, at a level from 1 to LAST_START_LEVEL and with a random purse.
///
/// After every event it fails on an exception that reached the engine (the driver's check), on a currency below zero,
/// and on a dead end: nothing to tap and nothing on the screen changing. One seed gives one run exactly, so a failure
/// names its event, and the same seed and count repeat it.
class Monkey {
public:
    static constexpr int RUN_EVENTS = 250;
    static constexpr int LAST_START_LEVEL = 800;

    enum class Move { TapButton, TapBoard, TapAnywhere, Drag, Wait, Pause, Clock, Restart, Count };

    Monkey(Driver& driver, uint64_t seed);

    /// Throws Failure at the first fault.
    void Play(int events);
    /// The counts of what it did, one line.
    std::string Summary() const;

private:
    int Below(int count);
    float Between(float low, float high);
    Engine::Vec2 AnyPoint();

    void BeginRun();
    void Make(Move move);
    void TapAnywhere();
    void TapBoard();
    void CheckPurse() const;
    void CheckForDeadEnd();
    void Note(std::string event);

    Driver& m_Driver;
    /// Its own sequence, apart from the game's random source.
    uint64_t m_State;
    int m_Event = 0;
    int m_Runs = 0;
    std::string m_Run;
    std::deque<std::string> m_Recent;
    std::array<int, static_cast<size_t>(Move::Count)> m_Counts{};
    std::set<std::string> m_Variants;
    std::set<std::string> m_Screens;
};

} // namespace Playtest
