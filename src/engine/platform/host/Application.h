#pragma once

#include "engine/base/Action.h"
#include "engine/scene/World.h"

namespace Engine {

class Platform;

/// One run of a scene on the current platform: it deals input to the world's frames, passes on pauses and focus, and
/// saves the preferences whenever the process might end.
class Application {
public:
    /// Builds the scene and wakes it. An exception from the building ends the start, and nothing is saved.
    explicit Application(const Action& buildScene);
    /// Quits, unless Quit has.
    ~Application();

    /// The scene's quit callbacks run, then the preferences are saved. After it, the process may end at any moment.
    void Quit();

    /// Runs the frames for that much time, unless the platform is paused. Time spent paused counts as real time only.
    void Advance(double seconds);
    /// Works out the next picture, with no GL context. False when it is the picture drawn last, which then need not be
    /// drawn or shown again.
    bool Prepare();
    /// Draws the picture that Prepare worked out into the current GL context.
    void DrawPrepared();
    /// Works the picture out and draws it.
    void Draw();

private:
    Platform& m_Platform;
    World m_World;
    bool m_IsPaused = false;
    bool m_HasFocus = true;
    bool m_HasQuit = false;
    double m_PausedSeconds = 0;
};

} // namespace Engine
