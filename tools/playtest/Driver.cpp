/*
 * Runs the game frame by frame against a scripted platform, so that time and input come from the
 * caller. Wait, RunUntil, Pause and the input methods all come down to Step, which passes the
 * time, advances the game, lets it quit and throws what the log listener has caught. Start must
 * come first, since Game throws without an Application; after a quit, Start may be called again.
 */
#include "playtest/Driver.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/host/Application.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/scene/Time.h"
#include "scene/Product.h"
#include "scene/Scene.h"
#include "services/consent/ConsentServices.h"

#include <cmath>
#include <iostream>

using namespace Engine;

namespace Playtest {
namespace {

ScriptedSettings ForTheGame(ScriptedSettings settings) {
    settings.product = Vorn::GameProduct();
    return settings;
}

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame is none.
long FramesIn(double seconds) {
    return std::lround(seconds / Driver::FRAME);
}

Vec2 PointOrFail(const TapSpot& spot) {
    if (!spot)
        throw Failure("{}", spot.reason);
    return *spot.point;
}

} // namespace

Driver::Driver(ScriptedSettings settings)
    : platform(ForTheGame(std::move(settings))), buildScene(Vorn::BuildScene), output(&std::cout) {
    Log::SetEcho(LogLevel::Error);
    Log::Listen(m_Listener, [this](LogLevel level, std::string_view message) {
        // Half at a time, so that dropping costs nothing for each message.
        if (log.size() == 2 * LOG_MESSAGES)
            log.erase(log.begin(), log.begin() + LOG_MESSAGES);
        log.emplace_back(message);
        // The listener only keeps the message; ReportException throws it once the engine has
        // returned. Until then, later exceptions go to the log alone.
        if (level == LogLevel::Exception && !allowsExceptions && !m_Exception)
            m_Exception = message;
    });
}

Driver::~Driver() {
    // The game ends while the echo is still at Error and the log can still take its last messages.
    // Nothing is reported here, as a destructor must not throw.
    m_Application.reset();
    Log::SetEcho(LogLevel::Info);
}

void Driver::Start() {
    if (IsRunning())
        throw Failure("the game is running already");
    if (std::exchange(m_HasRun, true))
        platform.Relaunch();
    m_Application = std::make_unique<Application>([this] {
        buildScene();
        for (const Action& action : afterBuild)
            action();
    });
    // On a new install the first frame only brings the answer that no consent is needed.
    const bool awaitsConsent = !Preferences::HasKey(Vorn::IConsentService::IS_ACCEPT_CONSENT);
    Step();
    if (awaitsConsent && IsRunning())
        Step();
}

void Driver::Quit() {
    m_Application.reset();
    ReportException();
}

void Driver::Restart() {
    Quit();
    Start();
}

Application& Driver::Game() const {
    if (!IsRunning())
        throw Failure("the game is not running");
    return *m_Application;
}

void Driver::Step(double seconds) {
    platform.Pass(seconds);
    Game().Advance(seconds);
    // The game is destroyed only after Advance has returned, never from inside its own frame.
    if (platform.quitRequested)
        m_Application.reset();
    ReportException();
    if (drawsEveryFrame && IsRunning() && !platform.isPaused)
        Draw().Finish();
}

void Driver::ReportException() {
    // The exchange clears the message, so one exception fails one operation and the driver can go
    // on.
    if (const auto message = std::exchange(m_Exception, std::nullopt))
        throw Failure("an exception reached the engine: {}", *message);
}

void Driver::Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and after the last, so a limit of 0 still
    // asks once and 1 s asks up to 61 times.
    for (long frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Pause(double seconds) {
    platform.isPaused = true;
    platform.hasFocus = false;
    // The step of 0 lets the game run a frame as paused before time passes; the whole pause is
    // then one long step, not many frames.
    Step(0);
    Step(seconds);
    platform.isPaused = false;
    platform.hasFocus = true;
    Step();
}

void Driver::MoveClock(double seconds) {
    platform.wallClock = platform.wallClock.AddSeconds(seconds);
}

void Driver::Tap(Vec2 point) {
    platform.input.Press(point);
    Step();
    platform.input.Release(point);
    Step();
    // What the release has changed shows only in the frame after it.
    if (IsRunning())
        Step();
}

void Driver::Tap(std::string_view name) {
    Game();
    Tap(PointOrFail(WaitUntilReady([&] { return FindTap(name); })));
}

void Driver::Tap(const Node& node) {
    Tap(PointOrFail(WaitUntilReady([&] { return FindTap(node); })));
}

TapSpot Driver::WaitUntilReady(const std::function<TapSpot()>& find) {
    // A player waits while what has just opened comes into view, and then for as long as its guard says, but no
    // longer: a control that is held back after that does not answer a deliberate tap.
    RunUntil([&] { return std::isfinite(find().readyTime); }, MOST_SHOWING_SECONDS);
    const double readyTime = find().readyTime;
    // An infinite ready time is cut to MOST_SHOWING_SECONDS, and a past one ends the wait at once.
    // The two extra frames make up for rounding to whole frames.
    RunUntil([&] { return Time::RealNow() >= readyTime; },
             std::min(readyTime - Time::RealNow(), MOST_SHOWING_SECONDS) + 2 * FRAME);
    // Looked up afresh, since the control may have moved or gone during the wait.
    TapSpot spot = find();
    if (spot.isHeldBack)
        spot.reason = fmt::format("{}, although the player has waited for it to be seen", spot.reason);
    return spot;
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    platform.input.Press(from);
    Step();
    // At least one move, so even a drag of 0 s reaches `to` before the release.
    const long frames = std::max(1L, FramesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        platform.input.Move(glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    platform.input.Release(to);
    Step();
}

void Driver::PressKey(Key key) {
    for (const bool held : {true, false}) {
        platform.input.SetKey(key, held);
        Step();
    }
}

void Driver::Type(std::string_view text) {
    platform.input.Type(text);
    Step();
    Step();
}

const OffscreenSurface& Driver::Draw() {
    // The surface must exist before the game draws, since making it makes the GL context.
    if (!m_Surface)
        m_Surface = std::make_unique<OffscreenSurface>(platform.display.width, platform.display.height);
    Game().Draw();
    ReportException();
    return *m_Surface;
}

bool Driver::Present() {
    if (!m_Surface)
        m_Surface = std::make_unique<OffscreenSurface>(platform.display.width, platform.display.height);
    const bool hasChanged = Game().Prepare();
    if (hasChanged)
        Game().DrawPrepared();
    ReportException();
    return hasChanged;
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw().SavePng(file);
}

} // namespace Playtest
