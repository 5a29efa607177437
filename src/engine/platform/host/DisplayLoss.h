#pragma once

struct SDL_Window;

namespace Engine {

/// On X11 the display can go away under a running game: its server ends, or another client cuts the game's connection
/// (as `xkill` does) or destroys its window. Xlib would then end the process on the spot; instead each of these asks
/// the game to quit, which it does with a save, and further requests on the lost display do nothing. Elsewhere this
/// does nothing.
void WatchForDisplayLoss(SDL_Window* window);

} // namespace Engine
