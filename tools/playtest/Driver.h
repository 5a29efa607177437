#pragma once

#include "engine/base/Action.h"
#include "engine/base/Object.h"
#include "engine/platform/host/ScriptedPlatform.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"

#include <iosfwd>

namespace Engine {
class Application;
class Node;
class OffscreenSurface;
} // namespace Engine

namespace Playtest {

/// Plays the real game without a window, on a scripted clock. Every operation that runs frames throws Failure when an
/// exception reaches the engine or the game is not running.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr size_t LOG_MESSAGES = 10'000;

    Engine::ScriptedPlatform platform;
    /// The whole game, unless replaced before the start.
    Engine::Action buildScene;
    /// Run at every start, once the scene is built and before it wakes.
    std::vector<Engine::Action> afterBuild;
    /// At least the last LOG_MESSAGES messages logged, over all starts. Older ones are dropped, so that a long run
    /// keeps its memory.
    std::vector<std::string> log;
    bool allowsExceptions = false;
    /// Rasterises every frame that is not paused, as the window does, instead of only those that are shot.
    bool drawsEveryFrame = false;
    /// Where commands print.
    std::ostream* output;

    explicit Driver(Engine::ScriptedSettings settings = {});
    ~Driver();

    /// Starts the game and runs its first frame.
    void Start();
    /// Quits as closing the window does. The game may also quit by itself.
    void Quit();
    void Restart();
    bool IsRunning() const { return m_Application != nullptr; }
    /// The game's frame loop, for a caller that times it.
    Engine::Application& Game() const;

    void Step(double seconds = FRAME);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Minimises the window for that long.
    void Pause(double seconds);
    void MoveClock(double seconds);

    // Input takes the path that a player's does. Points are screen pixels from the bottom-left corner.

    void Tap(Engine::Vec2 point);
    /// Taps what `FindTap` finds, or fails with its reason. First it waits, as a player would, for as long as a guard
    /// holds the control back (while its screen comes into view and is seen, or for a look or a pause), and no longer:
    /// a control still held back then fails as one that does not answer.
    void Tap(std::string_view name);
    void Tap(const Engine::Node& node);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.25);
    void PressKey(Engine::Key key);
    void Type(std::string_view text);

    /// Rasterises the current frame. The first call makes the GL context.
    const Engine::OffscreenSurface& Draw();
    /// Does what the game's window does after a frame: draws it only if its picture has changed, and says whether it
    /// did.
    bool Present();
    void Shot(const std::filesystem::path& file);

private:
    void ReportException();
    TapSpot WaitUntilReady(const std::function<TapSpot()>& find);

    Engine::Object m_Listener;
    std::optional<std::string> m_Exception;
    bool m_HasRun = false;
    std::unique_ptr<Engine::OffscreenSurface> m_Surface;
    std::unique_ptr<Engine::Application> m_Application;
};

} // namespace Playtest
