#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

namespace Vorn::Zoomjam {

class ZoomjamObject;

/// Has a helicopter swoop onto an object and carry it off towards the viewer, in three seconds. Both are hidden before
/// `finishCallback` runs. Either callback may be empty.
Tween FlyOffWith(Node& helicopter, Node& load, Vec3 pickUp, const Camera& camera, Action finishCallback,
                 Action helicopterArriveCallback = {});

/// The same on the road board, with a new helicopter.
void ShowTweenRemoveObject(ZoomjamObject& obj, Action finishCallback, Action helicopterArriveCallback = {});

} // namespace Vorn::Zoomjam
