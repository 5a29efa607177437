/*
 * Answers each input question from the current slice of the platform's input queue, so the answers
 * agree with one another until the queue moves on.
 */
#include "engine/platform/Input.h"

#include "engine/platform/host/Platform.h"

namespace Engine {
namespace {

const InputQueue::Slice& Now() {
    return Platform::Current().input.Current();
}

} // namespace

Vec2 Input::PointerPosition() {
    return Now().position;
}

bool Input::PointerDown() {
    return Now().down;
}

bool Input::PointerHeld() {
    return Now().held;
}

bool Input::PointerUp() {
    return Now().up;
}

float Input::Wheel() {
    return Now().wheel;
}

// A slice holds one key press at most, so this is true for no more than one key.
bool Input::KeyDown(Key key) {
    return Now().keyDown == key;
}

bool Input::KeyHeld(Key key) {
    return Now().keysHeld[static_cast<size_t>(key)];
}

std::string_view Input::TypedText() {
    return Now().text;
}

void Input::SetMultiTouch(bool enabled) {
    Platform::Current().input.multiTouch = enabled;
}

} // namespace Engine
