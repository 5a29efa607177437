/*
 * Runs a scripted world frame by frame and collects its log. Input is handed to the platform first
 * and a frame follows, so a test can check the effect as soon as the call returns.
 */
#include "support/EngineTest.h"

#include "support/Contains.h"

using namespace Engine;

EngineTest::EngineTest(const ScriptedSettings& settings) : platform(settings) {
    Log::Listen(owner, [this](LogLevel level, std::string_view message) {
        log.emplace_back(message);
        if (level == LogLevel::Exception && !expectsExceptions)
            ADD_FAILURE() << "An exception reached the engine: " << message;
    });
}

void EngineTest::Step(double seconds) {
    platform.Pass(seconds);
    application.Advance(seconds);
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.1 s makes 6, and less than half a frame makes none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames)
        Step();
}

void EngineTest::Press(Vec2 point) {
    platform.input.Press(point);
    Step();
}

void EngineTest::Move(Vec2 point) {
    platform.input.Move(point);
    Step();
}

void EngineTest::Release(Vec2 point) {
    platform.input.Release(point);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

bool EngineTest::Logged(std::string_view text) const {
    return AnyContains(log, text);
}
