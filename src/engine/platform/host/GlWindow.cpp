/*
 * Brings up SDL's video system, a hidden window and an OpenGL ES context as one unit, and takes
 * them down in reverse. StartVideo settles which driver may run before the constructor asks for a
 * context, and a failure on the way ends in an exception with video stopped again.
 */
#include "engine/platform/host/GlWindow.h"

#include "engine/render/gl/Gl.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace Engine {
namespace {

// A constructor that throws gets no destructor call, so video is stopped here, which also destroys
// a window already made.
[[noreturn]] void Fail(const std::string& reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
}

void StartVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) {
        // The override outranks a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Video has not started yet, so this throws directly instead of through Fail.
    if (!chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("There is no display to open a window on");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (!chosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")))
        Fail("There is no display to open a window on");
}

} // namespace

GlWindow::GlWindow(Kind kind, const char* title, int width, int height) {
    StartVideo(kind);
    // These attributes take effect only if set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const unsigned flags = kind == Kind::Desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    m_Window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        Fail(fmt::format("Cannot draw with OpenGL ES 3.0: {}", SDL_GetError()));
    Gl::WatchErrors();
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine
