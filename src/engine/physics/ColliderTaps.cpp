/*
 * Casts a ray through the pointer on a fresh press, unless the interface or `takesPress` claims
 * it, and signals one collider at most.
 */
#include "engine/physics/ColliderTaps.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Engine {

void ColliderTaps::Update() {
    if (!Input::PointerDown() || EventSystem::IsPointerOverUI())
        return;
    if (const EventSystem* events = EventSystem::Current(); events && !events->IsRunning())
        return;
    if (takesPress && !takesPress())
        return;
    // Colliders without a listener are passed over, so they do not shield one behind them.
    for (const RayHit& hit : Physics::RaycastAll(GetNode().Get<Camera>()->ScreenPointToRay(Input::PointerPosition())))
        if (hit.collider->onTap.HasListeners())
            return hit.collider->onTap();
}

} // namespace Engine
