#pragma once

#include "engine/base/Geometry.h"

/// The area the game draws in, in pixels from its bottom-left corner. Side bars are no part of it.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
/// The part that no notch or system bar covers.
Rect SafeArea();
float Dpi();

} // namespace Engine::Screen
