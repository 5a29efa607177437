/*
 * Ties a World to the platform: Advance passes on changes of focus and pause before it runs
 * frames, and Prepare and DrawPrepared split the picture's working out from its drawing.
 */
#include "engine/platform/host/Application.h"

#include "engine/platform/host/Platform.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace Engine {
namespace {

// Moves the input queue on by one slice at each step of the input phase.
struct InputDealer : System {
    InputDealer() : System(Phase::Input) {}
    void Step() override { Platform::Current().input.BeginSlice(); }
};

} // namespace

Application::Application(const Action& buildScene) : m_Platform(Platform::Current()) {
    Global<InputDealer>();
    Invoke(buildScene);
    m_World.Begin();
}

Application::~Application() {
    Quit();
}

void Application::Quit() {
    // The flag is set first, so the destructor does not quit a second time. Saving follows the
    // world's quit, to include what its callbacks set.
    if (std::exchange(m_HasQuit, true))
        return;
    m_World.Quit();
    m_Platform.preferences.Flush();
}

void Application::Advance(double seconds) {
    if (std::exchange(m_HasFocus, m_Platform.hasFocus) != m_Platform.hasFocus)
        m_World.Focus(m_HasFocus);
    if (std::exchange(m_IsPaused, m_Platform.isPaused) != m_Platform.isPaused) {
        m_World.Pause(m_IsPaused);
        m_Platform.preferences.Flush();
    }
    // Paused time adds up and goes to the next running turn once: pauses of 0.5 and 1 second
    // arrive there as 1.5.
    if (m_IsPaused)
        m_PausedSeconds += seconds;
    else
        m_World.Advance(seconds, std::exchange(m_PausedSeconds, 0));
}

bool Application::Prepare() {
    Renderer& renderer = Global<Renderer>();
    renderer.Prepare();
    return renderer.HasChanges();
}

void Application::DrawPrepared() {
    Global<Renderer>().DrawPrepared({m_Platform.display.left, m_Platform.display.bottom});
}

void Application::Draw() {
    Prepare();
    DrawPrepared();
}

} // namespace Engine
