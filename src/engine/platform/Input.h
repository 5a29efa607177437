#pragma once

#include "engine/base/Math.h"
#include "engine/base/NamedEnum.h"

#include <string_view>

namespace Engine {

NAMED_ENUM(Key, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, Backspace, Delete, Return, Escape, Tab, R, Count);

/// The pointer (a finger, or the mouse with its left button) and the keyboard, as the running slice of a frame sees
/// them. Every press and release is seen by exactly one slice, and no slice sees two.
namespace Input {

/// In screen pixels from the bottom-left corner.
Vec2 PointerPosition();
bool PointerDown();
/// True from the slice of the press up to, but not in, the slice of the release.
bool PointerHeld();
bool PointerUp();

/// Notches turned in this slice; positive is away from the player.
float Wheel();

bool KeyDown(Key key);
bool KeyHeld(Key key);

/// The UTF-8 text typed in this slice.
std::string_view TypedText();

/// On: a second finger takes the pointer over. Off: it is ignored until the first has lifted.
void SetMultiTouch(bool enabled);

} // namespace Input
} // namespace Engine
