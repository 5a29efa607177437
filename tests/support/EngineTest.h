#pragma once

#include "engine/base/Log.h"
#include "engine/platform/host/Application.h"
#include "engine/platform/host/ScriptedPlatform.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

/// A running, empty world on a scripted platform, for tests of single components. An exception that reaches the engine
/// fails the test unless `expectsExceptions` is set.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    explicit EngineTest(const Engine::ScriptedSettings& settings = {});

    static Engine::Node& Root() { return Engine::Node::Root(); }

    /// Runs one frame.
    void Step(double seconds = FRAME);
    void RunFor(double seconds);

    // Each of these runs the frames that see it.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release(Engine::Vec2 point);
    void Tap(Engine::Vec2 point);

    /// Whether a log message so far contains the text.
    bool Logged(std::string_view text) const;

    bool expectsExceptions = false;
    std::vector<std::string> log;
    Engine::ScriptedPlatform platform;
    /// Owns listeners, tweens and routines on a test's behalf.
    Engine::Object owner;
    Engine::Application application{nullptr};
};
