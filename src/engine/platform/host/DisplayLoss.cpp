#include "engine/platform/host/DisplayLoss.h"

#include "engine/base/Log.h"
#include "engine/platform/host/OutsideQuit.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace Engine {
namespace {

void Lose(std::string_view why) {
    if (!OutsideQuit::IsDisplayLost())
        Log::Error("The display is gone ({}), so the game quits", why);
    OutsideQuit::LoseDisplay();
}

// Xlib's own handler ends the process. A request that the server refused, most likely because the window was destroyed
// from outside, leaves nothing to draw on either.
int OnRefusedRequest(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Lose(text);
    return 0;
}

// Xlib's own handler writes a line of its own; the loss is logged once, and the handler that would end the process is
// the exit handler below.
int OnLostConnection(Display*) {
    return 0;
}

// Returning here leaves the display marked as broken, so that every later request on it returns at once.
void OnEndOfConnection(Display*, void*) {
    Lose("the connection to it ended");
}

} // namespace

void WatchForDisplayLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    XSetErrorHandler(OnRefusedRequest);
    XSetIOErrorHandler(OnLostConnection);
    XSetIOErrorExitHandler(info.info.x11.display, OnEndOfConnection, nullptr);
}

} // namespace Engine
