#pragma once

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context. SDL's video system runs for as long as it exists.
class GlWindow {
public:
    enum class Kind { Desktop, Offscreen };

    /// Starts hidden. Throws std::runtime_error, with a one-line reason, when there is no display or no such context.
    GlWindow(Kind kind, const char* title, int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return m_Window; }

private:
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace Engine
