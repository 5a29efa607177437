// The least that a program with this game's window can cost: it opens one, clears it, and then only waits, clearing
// it again whenever the window system has lost the picture, until it is told to quit.
#include <GLES3/gl3.h>
#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return 1;
    for (SDL_Event event{SDL_WINDOWEVENT}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            glClear(GL_COLOR_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
        }
    }
    SDL_Quit();
}
