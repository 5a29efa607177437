#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"

#include <string>

// Shorthands for cameras, the pointer, the log and waits.
namespace Vorn {

/// The size of what an orthographic camera sees, in world units. Reach the main camera's through
/// Global<CameraHelper>().
struct CameraHelper {
    Ref<Camera> mainCam;
    float mainCamHeight = 0;
    float mainCamHalfHeight = 0;
    float mainCamWidth = 0;
    float mainCamHalfWidth = 0;

    static void SetMainCam(Camera& camera);
    static float GetCamHeight(const Camera& camera);
    static float GetCamWidth(const Camera& camera);
};

namespace InputHelper {

/// Whether the pointer is held.
bool IsClickDown();
Vec3 GetClickScreenPos();
Vec3 GetClickWorldPos(const Camera& camera);

} // namespace InputHelper

namespace LogHelper {

void Log(float x, float y, std::string_view label);
void Log(Vec2 vector, std::string_view label);
/// These two only give the text: "(1, 2)".
std::string Log(Vec2 vector);
std::string Log(Vec3 vector);

} // namespace LogHelper

/// A wait is a small value, so there is nothing to share or cache.
namespace WaitFor {

Wait EndOfFrame();
Wait FixedUpdate();
Wait Seconds(float seconds);
Routine Seconds(float seconds, Action callback);

} // namespace WaitFor
} // namespace Vorn
