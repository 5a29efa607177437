/*
 * Thin wrappers over the engine's camera, pointer, log and wait calls. The camera part keeps a
 * global snapshot of the view size, while the rest holds no state.
 */
#include "core/util/SceneHelpers.h"

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace Vorn {

// The sizes are computed once here, so call it again after the zoom or the screen's aspect
// changes.
void CameraHelper::SetMainCam(Camera& camera) {
    const float height = GetCamHeight(camera);
    const float width = GetCamWidth(camera);
    Global<CameraHelper>() = {camera, height, height / 2, width, width / 2};
}

float CameraHelper::GetCamHeight(const Camera& camera) {
    // The orthographic size is half the height: 5 gives 10 units.
    return 2 * camera.orthographicSize;
}

float CameraHelper::GetCamWidth(const Camera& camera) {
    return GetCamHeight(camera) * Screen::Aspect();
}

bool InputHelper::IsClickDown() {
    return Input::PointerHeld();
}

Vec3 InputHelper::GetClickScreenPos() {
    return {Input::PointerPosition(), 0};
}

Vec3 InputHelper::GetClickWorldPos(const Camera& camera) {
    return camera.ScreenToWorldPoint(GetClickScreenPos());
}

void LogHelper::Log(float x, float y, std::string_view label) {
    Engine::Log::Info("{} x: {} y: {}", label, x, y);
}

void LogHelper::Log(Vec2 vector, std::string_view label) {
    Log(vector.x, vector.y, label);
}

std::string LogHelper::Log(Vec2 vector) {
    return fmt::format("({0}, {1})", vector.x, vector.y);
}

std::string LogHelper::Log(Vec3 vector) {
    return fmt::format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

Wait WaitFor::EndOfFrame() {
    return Wait::EndOfFrame();
}

Wait WaitFor::FixedUpdate() {
    // Waits out the rest of the current step: with steps of 0.02, a time of 0.05 leaves 0.01.
    // Right on a boundary it waits a full step.
    return Wait::Seconds(Time::FIXED_DELTA - std::fmod(Time::Now(), Time::FIXED_DELTA));
}

Wait WaitFor::Seconds(float seconds) {
    return Wait::Seconds(seconds);
}

// The callback is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine WaitFor::Seconds(float seconds, Action callback) {
    co_await Wait::Seconds(seconds);
    Invoke(callback);
}

} // namespace Vorn
