/*
 * Joins the physics world while enabled and works out the node's box in world space on request.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

namespace Engine {

void BoxCollider::SetBox(Vec3 size, Vec3 center) {
    m_Size = size;
    m_Center = center;
    m_IsStale = true;
}

OrientedBox BoxCollider::WorldBox() const {
    const Node& node = GetNode();
    // Half sizes must not be negative, even on a mirrored node: size 2 at scale -3 gives 3.
    return {node.ToWorld(m_Center), glm::abs(m_Size * node.Scale()) / 2.f, glm::mat3_cast(node.Rotation())};
}

void BoxCollider::OnEnable() {
    m_IsStale = true;
    Global<Physics>().Add(*this);
}

void BoxCollider::OnDisable() {
    Global<Physics>().Remove(*this);
}

} // namespace Engine
