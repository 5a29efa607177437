/*
 * Reads the platform's current display on each call, so nothing here goes stale when it changes.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/host/Platform.h"

namespace Engine {

int Screen::Width() {
    return Platform::Current().display.width;
}

int Screen::Height() {
    return Platform::Current().display.height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

// Starts above the bottom inset and loses both insets in height: 2000 high with insets of 50 and
// 100 leaves 1850.
Rect Screen::SafeArea() {
    const Display& display = Platform::Current().display;
    return {0, display.bottomInset, Size().x, Size().y - display.bottomInset - display.topInset};
}

float Screen::Dpi() {
    return Platform::Current().display.dpi;
}

} // namespace Engine
