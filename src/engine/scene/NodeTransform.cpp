/*
 * Converts between local and world space and caches the world matrix. The setters store local
 * values and mark the matrix stale downwards; WorldMatrix rebuilds it on demand. Rotation, Scale
 * and ToLocal walk the parents instead of taking the matrix apart.
 */
#include "engine/scene/Node.h"

#include <utility>

namespace Engine {

void Node::SetLocalPosition(Vec3 position) {
    // Setting an equal value keeps the cached matrix and the transform version.
    if (std::exchange(m_LocalPosition, position) != position)
        InvalidateMatrix();
}

void Node::SetLocalRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    if (std::exchange(m_LocalRotation, rotation) != rotation)
        InvalidateMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale)
        InvalidateMatrix();
}

Quat Node::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vec3 Node::Scale() const {
    return m_Parent ? m_Parent->Scale() * m_LocalScale : m_LocalScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate inverts a rotation only at unit length, which SetLocalRotation ensures by
    // normalizing.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the parents first, then this node's translation, rotation and scale. With no parent
    // or rotation, position x 10 and scale 2, world x 14 gives 2.
    const Vec3 inParent = m_Parent ? m_Parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    return local;
}

void Node::InvalidateMatrix() {
    // A matrix is refreshed after its parent's, so everything below a stale node is stale already.
    if (std::exchange(m_IsMatrixStale, true))
        return;
    for (Node* child : m_Children)
        child->InvalidateMatrix();
}

void Node::RefreshMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    const Mat4 local(Vec4(axes[0] * m_LocalScale.x, 0), Vec4(axes[1] * m_LocalScale.y, 0),
                     Vec4(axes[2] * m_LocalScale.z, 0), Vec4(m_LocalPosition, 1));
    // Asking for the parent's matrix refreshes it first, which keeps the rule that
    // InvalidateMatrix relies on to stop early.
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_IsMatrixStale = false;
    ++m_TransformVersion;
}

} // namespace Engine
